<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Настройка изображения</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>Настройка видеоизображения</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>Записать звук</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>Не удалось сохранить звуковую заметку.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>d-MM-yyyy</source>
        <extracomment>The order in which a date of birth is shown, in date format letters: d day, MM month (two digits), yyyy year. Whatever else stands between them is shown as written.</extracomment>
        <translation>d-MM-yyyy</translation>
    </message>
</context>
<context>
    <name>CapiCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Ф. И. О. врача</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Подпись врача</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>Морфология</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Сводка обследования</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Обследование</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Анамнез</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Меры</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation>Число капилляров / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation>Число капилляров (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>Расширенные петли</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>Гигантский капилляр (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>Гигантский капилляр</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>Макс. диаметр (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Сводка обследования</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>На каждом пальце должен быть хотя бы 1 капилляр</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>Должен присутствовать хотя бы один гигантский капилляр</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>Гигантский капилляр не может быть меньше 50um</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>Рассчитано по пальцу </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>Индекс CSURI = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Изменить случай</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Идентификационный номер:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Дата рождения:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Анамнез</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Меры</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Параметры базы данных капилляроскопии</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Параметры капилляроскопии</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Путь к базе данных:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Выбрать путь</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Дополнительные сведения для нового случая</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить обследование</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Нельзя удалить последнее обследование</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Вы действительно хотите удалить текущее обследование</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>безвозвратно?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Не удалось удалить обследование.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Текущее обследование подписано,
 поэтому изображение не будет сохранено в базе данных.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Снять с наблюдения</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Сводка обследования</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>Не удалось прочитать сохранённую сводку этого обследования. Она показана только для чтения и остаётся без изменений.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Новое обследование</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Не удалось сохранить новое обследование.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>Палец %1 не поставлен на наблюдение: база данных случаев не смогла это сохранить.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>Палец %1 по-прежнему на наблюдении: база данных случаев не смогла сохранить изменение.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>Эта сводка не сохранена: %1. База данных случаев не смогла её принять.

%2

Сводка этого обследования снова покажет введённые значения при открытии и сохранит их при закрытии её окна. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>Текущее обследование подписано, поэтому его нельзя изменить.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>Соответствующая запись находится не в папке базы данных случаев.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>заметки обследования</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>палец %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Создать отчёт об обследовании</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Новое обследование</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Обследование</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить обследование</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Сводка обследования</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Повышенная контрастность</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>Портативное устройство не открыто.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>Экспортировать папку случая</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Нет файлов для экспорта</translation>
    </message>
    <message>
        <source> files</source>
        <translation> файл(ов)</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>Не удалось экспортировать случай.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>Записи, которые не удалось скопировать: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Случай экспортирован в текущее расположение: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Экспорт обследования может занять несколько минут.
Число файлов для записи: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>Случай экспортирован лишь частично в: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>Записан %n файл.</numerusform>
            <numerusform>Записано %n файла.</numerusform>
            <numerusform>Записано %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>Щёлкните здесь, чтобы вставить изображение</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>Окно сравнения в реальном времени</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>&amp;Открыть окно сравнения</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>&amp;Сохранить окно сравнения</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Формат эталонного изображения отличается от живого изображения! 
Эталонное изображение будет масштабировано. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>Сравнение в реальном времени (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«%1» уже существует в текущем каталоге. Перезаписать его?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>Пока нет эталонного изображения для сохранения.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Окно сравнения</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Очистить окно</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>&amp;4 изображения</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>&amp;2 изображения</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>&amp;1 изображение</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Исходный размер</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>Копируемого файла больше нет: его удалили или переместили.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>Не удалось прочитать копируемый файл.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Копирование файла</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Откуда:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куда:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Резервная копия файла базы данных</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Не удалось скопировать: место экспорта не выбрано.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>экспортирован в</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>не удалось экспортировать в</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Открыть шаблон</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>Щёлкните здесь, чтобы добавить логотип</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>Щёлкните здесь, чтобы добавить заголовок </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>и подзаголовок</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Изображения (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Введите имя шаблона.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Удаление шаблона</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Вы действительно хотите удалить текущий шаблон?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Папка отчётов</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>Результаты измерений</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Физическая величина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Показаны только первые %1 строк.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>Остальная часть комментариев опущена.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>Не удаётся прочитать логотип «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>Первая страница не помещается на одном листе и будет разделена на %n страницу.</numerusform>
            <numerusform>Первая страница не помещается на одном листе и будет разделена на %n страницы.</numerusform>
            <numerusform>Первая страница не помещается на одном листе и будет разделена на %n страниц.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Под наблюдением</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>Щёлкните изображение, чтобы вставить его в отчёт</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Подзаголовок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Ф. И. О. врача</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Подпись врача</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>Достигнуто максимальное число видов</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Обследование</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Анамнез</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>Наследственность</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Тип кожи</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>Перенесённые кожные заболевания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Меры</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Изменить случай</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>Удалить случай</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>Случай содержит подписанные обследования. Удалить безвозвратно и их?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить обследование</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Нельзя удалить последнее обследование</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Вы действительно хотите удалить текущее обследование</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>безвозвратно?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Текущее обследование подписано,
 поэтому изображение не будет сохранено в базе данных.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Хирургическое удаление</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Снять отметку</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Удалить вид</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> Вы действительно хотите безвозвратно удалить выбранный вид и всё его содержимое?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Изображения (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>Устройство получения изображений</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>Выберите устройство получения изображений:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> Достигнуто максимальное число видов. Чтобы добавить новые виды, удалите ранее снятые.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>Не удалось удалить вид; он сохранён вместе со своими изображениями и родинками. Не удалось изменить базу данных случаев.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>«%1» не сохранено в виде; вид остаётся прежним. База данных случаев не смогла его принять.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>Вид не повёрнут; он остаётся прежним. Не удалось изменить базу данных случаев.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>База данных случаев не смогла принять эти изображения:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Новое обследование</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Не удалось сохранить новое обследование.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Не удалось удалить обследование.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>Отметка родинки не изменена; она остаётся прежней. Не удалось изменить базу данных случаев.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Изображение с устройства не сохранено: база данных случаев не смогла его принять. Оно сохранено отдельно и будет записано в это обследование, когда устройство снова подключится, придёт следующее изображение или обследование будет открыто снова.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>Изображение с устройства не сохранено: база данных случаев не смогла его принять, и сохранить его отдельно тоже не удалось. Оно по-прежнему находится на устройстве: когда появится место, скопируйте его оттуда с помощью «Импортировать внешние изображения».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>Изображения с устройства, отложенные для этого обследования, нельзя сохранить: обследование подписано. Они по-прежнему находятся на устройстве: скопируйте их оттуда в другое обследование с помощью «Импортировать внешние изображения».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>Изображения с устройства, отложенные для этого обследования, ждут свободного вида: удалите вид, затем снова откройте обследование.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Изображения с устройства, отложенные для этого обследования, по-прежнему не удалось сохранить. Они остаются отложенными и будут записаны, когда устройство снова подключится, придёт следующее изображение или обследование будет открыто снова.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>Не удалось принять фотографию с устройства в папку «%1». %2

Она по-прежнему на устройстве.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Подписать обследование</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>Снимки с устройства, сохранённые для обследования %1 случая %2, ещё не удалось сохранить: база данных случаев их не приняла. Подписанное обследование больше не принимает снимков: при подписи программа отбросит их, и они останутся только на устройстве.

Всё равно подписать?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>Схема кисти</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>Схема тела</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>снимок на %1</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>схеме тела спереди</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>схеме тела сзади</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>виде изображения № %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>палец %1 на схеме кисти</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>другая родинка на %1</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>родинка на %1</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>Заметки:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>Анамнез:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>Наследственность:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>Тип кожи:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>Перенесённые кожные заболевания:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Меры:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Ф. И. О.:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>Вид изображения №</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>Схема тела спереди</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>Схема тела сзади</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>Схема кисти</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>Сохранённый вид не является изображением.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Хирургическое удаление</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Снять отметку</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>Импортировать внешние изображения</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>Выбрать камеру</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Создать отчёт об обследовании</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Обследование</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить обследование</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>Переместить диалоговое окно</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>Камера подключена</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Увеличить область</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Идентификационный номер:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Дата рождения:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Анамнез</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>История болезни</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>Физикальное обследование</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>Перенесённые кожные заболевания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Меры</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>Пациент согласен на хранение полученных изображений</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Капилляроскопия Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Путь к базе данных:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Выбрать путь</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>Половые органы</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Дополнительные сведения для нового случая</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Подписать обследование</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Вы действительно хотите подписать и заблокировать обследование?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Подписать</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Ф. И. О. врача</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Ключевые слова</translation>
    </message>
</context>
<context>
    <name>FieldCaption</name>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s title followed by the colon that introduces its value.</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>FolderOperations</name>
    <message>
        <source>It is hidden: hidden files and folders are left as they are.</source>
        <translation>Это скрытый объект: скрытые файлы и папки остаются как есть.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>Там смонтирован другой диск или папка: они остаются как есть.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>Его больше нет: тем временем его удалили или переместили.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>Его нельзя прочитать: нет прав на чтение.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Не удалось прочитать его с диска.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>Нет прав на его удаление.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Он используется.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>Тем временем в него что-то поместили.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>Его не удалось удалить.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>Это не файл, не папка и не ссылка (например, устройство или канал): он остаётся как есть.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>Это не файл, не папка и не ссылка (например, устройство или канал): он не копируется.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>Его имя не является допустимым текстом: программа не может его скопировать.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>Там уже есть что-то с таким именем.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>На ней смонтирован другой диск или папка, или она используется.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>Это не папка, с которой работает дерево.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>Папки, в которой она должна находиться, больше нет: её удалили или переместили.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Файл с таким именем уже есть.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>Папка с таким именем уже есть.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>Папки больше нет: её удалили или переместили.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>Ссылка или папка другого пользователя носит это имя: программа ничего там не хранит.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Сообщение от Qt</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>В QLineEdit нажата клавиша Enter!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>Ф. И. О. оператора</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>Подпись оператора</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>Название случая</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID случая</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Дата проверки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
</context>
<context>
    <name>IndustryDatabase</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Название случая</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID случая</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Оператор</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Изменить случай</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>Диспетчер случаев</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Название случая</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID случая</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Удалить случай</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Новый случай</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Открыть случай</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>Не удалось добавить случай.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить проверку</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Нельзя удалить последнюю проверку</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Вы действительно хотите удалить текущую проверку</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>безвозвратно?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Новая проверка</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>Не удалось сохранить новую проверку.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>Не удалось удалить проверку.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>Они остаются в поле заметок, и проверка остаётся открытой, если вы их не отбросите.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>«%1» удалён из случая, но его копию в папке модуля «%2» не удалось удалить. %3

В списке показано то, что хранится в случае.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 Проверка снова покажет их при открытии и сохранит, когда в базу данных случаев снова можно будет записывать.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>Эти заметки не удалось сохранить: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>Заметки:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>Удалить проверку</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>Название случая:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>ID случая:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>Параметры базы данных промышленного модуля</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>Параметры промышленного модуля</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Дополнительные сведения для нового случая</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Путь к базе данных:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Выбрать путь</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>Взять сохранённые</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>Оставить записанные</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Решить позже</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>Эти тексты были сохранены программой, когда база данных случаев их не приняла: %1.

Сейчас на их месте в базе данных случаев записано не то, что было при их сохранении: с тех пор её изменили — этой программой или другой. «%2» записывает сохранённые тексты вместо того, что записано сейчас. «%3» удаляет сохранённые тексты. «%4» оставляет всё как есть: показываются записанные тексты, а «%5» в меню «База данных» перечисляет сохранённые.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Записано сейчас</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Сохранено программой</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>Они хранятся, только пока программа работает: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>Они хранятся, пока не будут сохранены, даже если программу тем временем закрыть.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>Тексты, сохранённые программой, когда база данных случаев их не приняла, не показаны: %1.

%2

«%3» в меню «База данных» перечисляет их, чтобы скопировать или удалить.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (№ %2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>с ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>заметки обследования %1 случая %2</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>сводка обследования %1 случая %2</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>комментарии к «%1» в обследовании %2 случая %3</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>заметки проверки %1 случая %2</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>Вы решили принять решение позже.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>Их обследование с тех пор подписано: добавить в него ничего нельзя.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>Они были сохранены для снимка, который с тех пор заменён другим снимком с тем же именем.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>Их случая больше нет в базе данных случаев.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>Их база данных случаев не найдена: её переместили или переименовали, либо её диска нет.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>Сохранённые тексты</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>Эти тексты были сохранены программой, когда база данных случаев их не приняла, и их нельзя показать при открытии их обследования. Скопируйте их, чтобы сохранить в другом месте, или удалите; если закрыть список, они останутся, и «%1» в меню «База данных» снова их перечислит.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>Эти тексты были сохранены программой, когда база данных случаев их не приняла, но их случая больше нет в базе данных случаев «%1». Скопируйте их, чтобы сохранить в другом месте, или удалите; если закрыть список, они останутся, и «%2» в меню «База данных» снова их перечислит.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>Сохранённых текстов нет: всё введённое записано в базы данных случаев.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>Эти тексты были сохранены программой, когда база данных случаев их не приняла. При следующем открытии их обследования те, что могут туда вернуться, будут показаны и записаны; здесь любой из них можно скопировать или удалить.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>База данных случаев: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>Они удалены, пока программа работает, но файл сохранённых текстов всё ещё содержит их: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>Удалить %1? Вернуть их будет нельзя.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Увеличения</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Расстояния</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>Архив изображений</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>Функции изображений 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>Функции изображений 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>Результаты измерений</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>Сохранить изображение и результаты измерений [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>Задать папку назначения</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>Показать/скрыть папку назначения</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Выйти из Corvane</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Автоматически определить устройство</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Автоматически найти устройство</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Разрешение устройства</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Свойства устройства</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Показать живое изображение</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Показать живое изображение [Пробел]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Сравнить изображение</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Окно сравнения в реальном времени</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Уменьшить [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Увеличить [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>По размеру экрана [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Полный размер изображения</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Полный размер изображения [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Во весь экран [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Показать сведения об изображении</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Экспорт результатов измерений</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Удалить все элементы [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Измерить расстояние</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>Умная линия</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>Умное измерение расстояния</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Измерить угол по 3 точкам</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Угол по 2 линиям</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Измерить угол, нарисовав две линии</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Радиус по 3 точкам</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Измерить окружность по 3 точкам</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Радиус по радиусу</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Измерить окружность по радиусу</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Длина кривой</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Измерить произвольную кривую</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Произвольная форма</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Измерить площадь произвольной формы</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Подсчитать объекты</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Выбрать элемент</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Отменить последний элемент [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Повторить последний отменённый элемент [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Показать линейку</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Показать перекрестие</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>Окулярная сетка</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>Показать окулярную сетку на живом изображении</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Линия аннотации</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Аннотация с линией</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>Шрифт &amp;&amp; цвет</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>Изменить шрифт &amp; цвет</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>Цвет элемента</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>Изменить цвет элемента</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>Показать/скрыть базу данных</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Новый случай</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>Открыть диспетчер случаев</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Изменить увеличения</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>Сделать корнем</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>Сделать C:\ корнем</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>Копировать папку</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>Вырезать папку</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>Вставить папку</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Скрыть дерево</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Калибровать увеличение</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>Калибровать по известному расстоянию в [мм]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Сделать снимок [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>Цветовое отображение</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>Цветовое отображение (4 уровня)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Капиллярный модуль</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>Промышленный модуль</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>Модуль дерматоскопии</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>Свойства отрисовки</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Изменить размер шрифта</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>Капилляр</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>Капилляр</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>Изображение в проходящем свете</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>Окно базы данных</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Данные измерений будут удалены.
Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>Данные измерений будут удалены.
Вы действительно хотите закрыть?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Оборудование видеозахвата Telvaro не найдено. Выберите устройство ввода.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Нет оборудования видеозахвата.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Скрыть дерево папок</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Показать дерево папок</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Удаление папки</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>Не удалось удалить указанную папку</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Не удалось переименовать папку.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>В указанном каталоге уже есть папка с таким именем.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>Копирование невозможно</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>Не удалось скопировать указанную папку.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>Не удалось скопировать указанную папку</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>Сохранённое изображение</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Цифровое увеличение: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Изображения (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>Нет файла .txt для открытия. Изображение не откалибровано.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>Коэффициент калибровки: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Остановить живое изображение</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Остановить живое изображение [Пробел]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>Живое изображение</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>Остановленное изображение</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Выберите элемент левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Перемещайте изображение левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/пикс.</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>Необходимо выбрать увеличение.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Введите увеличение</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Увеличение с таким именем уже существует, выберите другое имя.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Нарисуйте линию и введите фактическое расстояние для калибровки.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Введите размер сетки [пиксели]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>Открыть файл окулярной сетки</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>Изображения (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>Изображения (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Загруженное изображение должно иметь тот же размер, что и живое изображение </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Нет живого изображения для снимка!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>Выберите папку и имя файла для сохранения.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>Не удалось сохранить результаты измерений.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>Введите имя файла изображения.

Результаты измерений также будут сохранены
в текстовом файле с тем же именем.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>Изображения (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Изображения (*.jpg *.jpeg *.JPEG *.JPG);;Изображения (*.bmp *.BMP);;Изображения (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>Нет измерений для сохранения</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>Введите имя файла для результатов измерений.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>Режим изображения</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>Сведения об измерении</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Физическая величина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Нарисуйте линию перетаскиванием.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Нарисуйте окружность, отметив три точки на ней.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Нарисуйте окружность, перетаскивая радиус.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Нарисуйте угол, перетаскивая две линии.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Нарисуйте угол, отметив три точки.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Нарисуйте путь, чтобы создать кривую.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Нарисуйте путь, чтобы создать область произвольной формы.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Нарисуйте многоугольник, щёлкая по его вершинам. Дважды щёлкните, чтобы замкнуть его.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Подсчитывайте объекты, щёлкая по ним.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Проведите линию от объекта, который нужно подписать, и введите аннотацию.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>Щёлкните в точке, где нужно написать текст.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Все элементы удалены.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>О программе Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Файл справки «%1» не найден.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>Не выбрано изображение для печати.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>Не выбрано изображение для предварительного просмотра.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>Путь к временным файлам</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>Выбранная папка используется Corvane для временного хранения изображений; настоятельно рекомендуется выбрать другой каталог.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>Новый случай   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>Диспетчер случаев   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>База данных капилляроскопии Halden</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>Новый случай  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>Диспетчер случаев  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>База данных капилляроскопии Perlan</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>Надстройка промышленной базы данных</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>Новый случай </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>Диспетчер случаев </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>База данных измерений XYZ</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Создайте резервную копию базы данных</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Ошибка удаления случая</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Нельзя удалить открытый случай!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Выберите язык (изменения вступят в силу после перезапуска):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Скрыть таблицу</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>Модуль контроля</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>Сначала откройте модуль в меню «База данных»</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>Папка назначения для снимков не выбрана.
Выбрать её сейчас?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>Старая база данных «%1» не перенесена: текущая база данных «%2» уже существует.

Старый файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>Старая база данных «%1» не перенесена: её не удалось расшифровать (она повреждена или зашифрована другим ключом).

Старый файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>Старая база данных</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>Результаты измерений этого изображения не показаны: его файл результатов больше любого файла результатов, который записывает программа (более %1 строк, строка длиннее %2 символов или более %3 млн символов).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>Папка назначения для видеозаписей не выбрана.
Выбрать её сейчас?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>Старая база данных «%1» не перенесена: не удалось записать текущую базу данных «%2». %3

Старый файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>Выбрать другую папку для базы данных случаев этого модуля?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>не выбрано</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>не откалибровано</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>Устройство захвата отключено: с тех пор от него не пришло ни одного изображения, поэтому ничего не сохранено.

Подключите его снова и выберите заново в «Устройство», «Устройство ввода».</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>Старая база данных «%1» не перенесена: её не удалось расшифровать в собственную папку программы «%2». %3

Старый файл оставлен без изменений; он будет перенесён при следующем открытии.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>Показанное изображение относится к случаю или обследованию, показанному ранее: в текущем оно не сохраняется. Покажите живое изображение, чтобы сделать снимок здесь.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>Папка «%1» ещё вставляется. Прервать вставку и закрыть? Уже вставленная часть будет удалена.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>Папка назначения «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>«%1» уже существует. Выберите другое имя папки.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>Введите размер сетки [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«%1» уже существует в текущем каталоге. Перезаписать его?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>Результаты измерений сохранены в «%1».</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>Вы действительно хотите удалить папку «%1» со всем её содержимым?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Ширина (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Высота (%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>Остаются:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>Выполняется другое копирование: вставьте снова, когда оно закончится.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Не скопировано:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>Она скопирована целиком, но это остаётся на прежнем месте:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>Старая база данных «%1» не перенесена: её содержимое не является базой данных случаев.

Старый файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- и ещё %n</numerusform>
            <numerusform>- и ещё %n</numerusform>
            <numerusform>- и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>Запись не может быть занесена в базу данных случаев «%1».

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>База данных случаев не приняла эти тексты:
%1

«%2» завершает программу и сохраняет их до следующего запуска: при следующем открытии их обследования они снова будут показаны и сохранены, когда в базу данных случаев снова можно будет записывать. «%3» завершает программу без них. «%4» оставляет программу открытой.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>База данных случаев не приняла эти тексты, и сохранить их до следующего запуска тоже нельзя:
%1

%2

«%3» оставляет программу открытой, чтобы сохранить их, когда в базу данных случаев снова можно будет записывать. «%4» завершает программу без них.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>Не удалось сохранить настройки (расположение окна, увеличения и их калибровки, шрифты и цвета). %1

Нажмите «%2», чтобы выйти без них, или «%3», чтобы остаться и снова выбрать «%4», когда в папку можно будет записывать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>«%1» ведёт по ссылке в «%2», за пределы папок, показанных в дереве: там действия с папками не выполняются.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>Папка «%1» не перемещена: её не удалось скопировать целиком. Исходная папка остаётся прежней.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>Скопированный %n файл снова удалён.</numerusform>
            <numerusform>Скопированные %n файла снова удалены.</numerusform>
            <numerusform>Скопированные %n файлов снова удалены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>Из скопированного %n файла в «%1» остаются:</numerusform>
            <numerusform>Из скопированных %n файлов в «%1» остаются:</numerusform>
            <numerusform>Из скопированных %n файлов в «%1» остаются:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>Папка «%1» скопирована лишь частично: %n файл скопирован в «%2».</numerusform>
            <numerusform>Папка «%1» скопирована лишь частично: %n файла скопированы в «%2».</numerusform>
            <numerusform>Папка «%1» скопирована лишь частично: %n файлов скопировано в «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>Запись «%1» этого обследования не занесена: программа завершилась во время записи. Теперь она завершена, %n кадр (длительность %2).

Занести её в это обследование? Иначе она останется только в папке «%3».</numerusform>
            <numerusform>Запись «%1» этого обследования не занесена: программа завершилась во время записи. Теперь она завершена, %n кадра (длительность %2).

Занести её в это обследование? Иначе она останется только в папке «%3».</numerusform>
            <numerusform>Запись «%1» этого обследования не занесена: программа завершилась во время записи. Теперь она завершена, %n кадров (длительность %2).

Занести её в это обследование? Иначе она останется только в папке «%3».</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>Непригодная калибровка в файле результатов</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>Эти тексты нельзя удалить: %1

Они остаются сохранёнными программой: при следующем открытии их обследования они будут показаны снова и записаны, как только в базу данных случаев можно будет записывать, а «%2» в меню «База данных» перечисляет их, чтобы удалить их там.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Заголовок: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Разрешение: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Устройство: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Увеличение: 	 Без увеличения</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Увеличение: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Данные измерений будут удалены.
Вы действительно хотите продолжить?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>В случае ничего не сохранено: база данных случаев не смогла принять «%1».

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>Изображение, сохранённое ранее под этим именем, и его результаты остаются без изменений.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>Не удалось удалить «%1» из случая: он по-прежнему сохранён.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>», «</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>Изображения открытого случая не показаны в списке.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>Эти комментарии не сохранены: %1. База данных случаев не смогла их принять.

%2

%3 Редактор комментариев снова покажет их; его кнопка «ОК» сохранит их, когда в базу данных случаев снова можно будет записывать.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>Экспортировать случай</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Новая проверка</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записать звук</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>Папка модуля «%1» не может их вместить.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>Добавить случай</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Новый случай</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Все поля обязательны</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>Не удаётся прочитать изображение «%1». %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>Базу данных случаев «%1» не удаётся ни открыть, ни создать. Проверьте, что её папка существует и что у вас есть право записи в неё.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>Базу данных случаев «%1» не удаётся прочитать с ключом базы данных: она создана с другим ключом или не является базой данных случаев.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>Файл «%1» не является базой данных случаев.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>База данных случаев «%1» повреждена: часть её содержимого не читается. Восстановите её из резервной копии (в папке «backup» рядом с ней).</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Не удаётся создать базу данных</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Не удаётся экспортировать базу данных</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Не удаётся отсоединить базу данных</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>Повреждённая база данных</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>В неё больше ничего не сохраняется, чтобы она осталась как есть.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>База данных только для чтения</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>База данных случаев «%1» находится на диске или в папке, куда нельзя записывать (только чтение). Её случаи можно просматривать, но ничего сохранить в ней нельзя.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>Не удалось превратить базу данных «%1» в текущую базу данных «%2». %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>Базу данных случаев «%1» не удалось обновить для этой версии программы. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>Необходимо выбрать существующий случай или создать новый.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>Необходимо выбрать существующий случай.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>Необходимо выбрать случай.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Удалить случай</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> Вы действительно хотите безвозвратно удалить выбранный случай?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Все поля обязательны</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>Не удалось добавить пациента.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>Случай не сохранён</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>Новый случай не сохранён в базе данных случаев «%1». %2

Введённые данные остались в форме.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>Изменения этого случая не сохранены в базе данных случаев «%1». %2

В списке случай показан таким, каким он сохранён; введённые данные остались в форме.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>Не удалось удалить случай: он всё ещё записан в базе данных случаев «%1».

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>PDF-файл «%1» не сохранён. %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>Прежний файл с этим именем оставлен без изменений.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Открыть текстовый файл</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Удаление файлов</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Вы действительно хотите безвозвратно удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>Не удалось удалить «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>Не удалось вставить «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>Не удалось переименовать «%1».</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Написать комментарий</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>Это не обычный файл (а папка, устройство или канал).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Нет прав на чтение файла.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>Согласно заголовку, в нём %1 × %2 пикселей (%3 мегапикселей); открываются изображения до %4 мегапикселей.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>Файл пуст или повреждён либо не содержит изображения.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Параметры Corvane</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрическая</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Английская</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Скрыть сообщения об удалении</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>Скрыть файлы .txt</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Цвет накладываемых шаблонов:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Категории подсчёта</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Включённые функции Corvane</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Подходящее устройство не определено</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Измерение Vardo</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Капилляроскопия Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>Капилляроскопия Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>Капилляроскопия Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Контроль Orlen</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow аналоговая</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Камера Sable</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>Капилляроскопия</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Длительность: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Размер файла: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Длительность: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>Запись прервалась раньше времени. %1

Записанное до этого момента сохранено (длительность %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>Не удалось записать видео. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Размер видео</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>Разрешение: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>Разрешение: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>Разрешение: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Длительность: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Размер файла: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>Не удалось загрузить видеобиблиотеку (FFmpeg), необходимую для записи.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>Формат изображения устройства не может быть записан.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>Портативное устройство отключено.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>Файл достиг наибольшего размера, который его диск или система допускает для одного файла.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>Без увеличения</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>Имя изображения:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Устройство: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Увеличение:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Калибровка:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Физическая величина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>Периметр</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Текст аннотации</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Введите текст аннотации: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>Поворот линейки</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>Поворот линейки: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Ошибка открытия базы данных</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Ошибка закрытия базы данных</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Не удалось начать транзакцию</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Не удалось зафиксировать транзакцию</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Не удалось откатить транзакцию</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  Инициализация главного окна...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  Создание приложения...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  Чтение настроек...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  Построение дерева файлов...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  Создание графического интерфейса...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>На диск или в папку, где она находится, нельзя записывать (только чтение).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>Диск, на котором она находится, заполнен.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Она повреждена.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>Не удалось записать её на диск.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>Не удалось записать «%1». %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>Её больше нет на месте: она была перемещена или удалена, пока была открыта.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>Пока она была открыта, её место занял другой файл (например, восстановленная резервная копия или программа синхронизации). Откройте модуль заново, чтобы работать с файлом, который находится там сейчас.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>Папки, в которой она должна находиться, не существует.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>«%1» уже сохранён в этом обследовании.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>«%1» уже сохранён в этом обследовании (%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>В обследовании может быть только один файл с одним именем: выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Введите комментарий здесь.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Написать комментарий</translation>
    </message>
</context>
<context>
    <name>TarnoviewProperties</name>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>TrackController</name>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>повреждена</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Подписать обследование</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>Обследование не подписано: база данных случаев не смогла сохранить %1 и подпись.

%2

Заметки остаются в том виде, в каком их ввели. %3 Подпишите ещё раз, когда в базу данных случаев снова можно будет записывать.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>Обследование не подписано: база данных случаев не смогла сначала сохранить %1.

%2

Сводка этого обследования снова покажет введённые значения при открытии. %3 Подпишите ещё раз, когда в базу данных случаев снова можно будет записывать.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>Эти заметки не сохранены: %1. База данных случаев не смогла их принять.

%2

%3 Обследование снова покажет их и сохранит при открытии или изменении заметок, когда в базу данных случаев снова можно будет записывать.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>отброшено</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>Функции измерения</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>Функции файлов</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>Функции правки</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>Прочие функции</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>Функции базы данных</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>Введите пароль для разблокировки:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>Защитить паролем</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>Не удалось записать %n файл.</numerusform>
            <numerusform>Не удалось записать %n файла.</numerusform>
            <numerusform>Не удалось записать %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>Не удалось записать «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>%n файл пропущен: под своим сохранённым именем он был бы записан вне папки случая.</numerusform>
            <numerusform>%n файла пропущены: под своими сохранёнными именами они были бы записаны вне папки случая.</numerusform>
            <numerusform>%n файлов пропущено: под своими сохранёнными именами они были бы записаны вне папки случая.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Измерение Z</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Начальный кадр</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>Конечный кадр</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Задать НАЧАЛЬНУЮ точку</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Подключиться к устройству</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>Измерительный прибор не найден.
Подключите прибор и перезапустите промышленный модуль Corvane,
чтобы включить XYZ-измерения.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>Не удалось считать значение с измерительного прибора.
Убедитесь, что он правильно подключён, и нажмите «Подключиться к устройству».</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>Высота не сохранена в случае: её файл значений не удалось записать в папку модуля «%1».</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Скрыть измерение Z</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Показать измерение Z</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>Параметры базы данных XYZ</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>Параметры XYZ</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Дополнительные сведения для нового случая</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Путь к базе данных:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Выбрать путь</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>Показатель преломления:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>Начало z:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Измерение Z: начало z:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>Конец z: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Измерение Z: конец z:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Измерение Z: от начала:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> от начала:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Подключиться к устройству</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Задать НАЧАЛЬНУЮ точку</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Нет живого изображения для снимка!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  Задать КОНЕЧНУЮ точку</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  Новое измерение</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>Ожидание измерительного прибора: точку можно будет взять, как только он снова ответит.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>О программе Telvaro Image Viewer</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>BILD</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>addCaseDialog</name>
    <message>
        <source>New Case</source>
        <translation>Новый случай</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Идентификационный номер:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Обработка изображения</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Чёрно-белое</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Повышенная контрастность</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Обработка изображения</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>Нарисуйте линию и введите соответствующее 
расстояние и текущую единицу:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Формат камеры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Оптический размер</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2,5 дюйма</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>1920x1080</source>
        <translation>1920x1080</translation>
    </message>
    <message>
        <source>1/3 inch   </source>
        <translation>1/3 дюйма   </translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>2000x1500</source>
        <translation>2000x1500</translation>
    </message>
    <message>
        <source>1/3 inch    </source>
        <translation>1/3 дюйма    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Формат камеры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>1600x1200</source>
        <translation>1600x1200</translation>
    </message>
    <message>
        <source>800x600</source>
        <translation>800x600</translation>
    </message>
    <message>
        <source>1280x960</source>
        <translation>1280x960</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>1/3 inch (4:3)</source>
        <translation>1/3 дюйма (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 дюйма (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Однократный баланс белого</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Категория </translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>Изменить увеличения</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Увеличения:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>Диспетчер случаев</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Открыть случай</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> Новый случай</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>Изменить случай</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Удалить случай</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>Размер видео</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>Максимальная длительность/размер видео</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>Ограничение времени записи (секунды):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>Ограничение размера файла (МБ):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>Будет нарисован прямоугольник. Выберите ширину и высоту:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Ширина (мм):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Высота (мм):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Однократный баланс белого</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Усиление G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
</TS>
