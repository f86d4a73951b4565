<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Ajustar imagen</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>Ajustar imagen de vídeo</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>No se pudo guardar la nota de voz.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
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
        <translation>Nombre del médico en letra de imprenta</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Firma del médico</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>Morfología</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Resumen del examen</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de identificación</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnesis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation># Capilares / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation># Capilares (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>Asas dilatadas</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>Capilar gigante (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>Capilar gigante</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>Diámetro máx.  (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Resumen del examen</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>Todos los dedos deben tener al menos 1 capilar</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>Debe haber al menos un capilar gigante</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>Un capilar gigante no puede medir menos de 50um</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>Calculado en el dedo </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>Índice CSURI = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Editar caso</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de identificación:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnesis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Preferencias de la base de datos de capilares</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Preferencias de capilares</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Elegir ruta</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Información adicional para un caso nuevo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>No se puede eliminar el último examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>¿Seguro que desea eliminar el examen actual</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>definitivamente?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>No se pudo eliminar el examen.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>El examen actual está firmado,
 por lo que la imagen no se guardará en la base de datos.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Quitar seguimiento</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Resumen del examen</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>No se pudo leer el resumen guardado de este examen. Se muestra en modo de solo lectura y se conserva sin cambios.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nuevo examen</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>No se pudo guardar el nuevo examen.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>El dedo %1 no está en seguimiento: la base de datos de casos no pudo guardarlo.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>El dedo %1 sigue en seguimiento: la base de datos de casos no pudo guardar el cambio.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>Este resumen no se guardó: %1. La base de datos de casos no pudo admitirlo.

%2

El resumen de este examen vuelve a mostrar los valores introducidos cuando se abre, y los guarda cuando se cierra su ventana. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>El examen actual está firmado, por lo que no se puede modificar.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>La grabación a la que corresponde no está en la carpeta de la base de datos de casos.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>las notas del examen</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>dedo %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Crear informe del examen</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nuevo examen</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar examen</translation>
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
        <translation>Resumen del examen</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste mejorado</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>El dispositivo portátil no está abierto.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportar carpeta del caso</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>No hay archivos que exportar</translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>No se pudo exportar el caso.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>Grabaciones que no se pudieron copiar: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>El caso se ha exportado a la ubicación actual: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>La exportación de un examen puede tardar varios minutos.
Número de archivos que se escribirán: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>El caso se exportó solo en parte a: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>%n archivo escrito.</numerusform>
            <numerusform>%n archivos escritos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>Haga clic aquí para insertar una imagen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>&amp;Abrir ventana de comparación</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>&amp;Guardar ventana de comparación</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>¡La imagen de referencia tiene un formato distinto de la imagen en vivo! 
La imagen de referencia se escalará. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>Comparación en vivo (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«%1» ya existe en la carpeta actual. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>Todavía no hay ninguna imagen de referencia para guardar.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Vaciar ventana</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>&amp;4 imágenes</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>&amp;2 imágenes</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>&amp;1 imagen</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>El archivo que se iba a copiar ya no existe: se eliminó o se movió.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>No se pudo leer el archivo que se iba a copiar.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Copia de seguridad de la base de datos</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>No se pudo copiar: no se ha seleccionado ninguna ubicación de exportación.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>se ha exportado a</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>no se pudo exportar a</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>Haga clic aquí para añadir el logotipo</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>Haga clic aquí para añadir el título </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>y el subtítulo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Imágenes (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Introduzca un nombre para la plantilla.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Eliminación de una plantilla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>¿Seguro que desea eliminar la plantilla actual?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Carpeta de informes</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>Resultados de medición</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Magnitud física</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Solo se muestran las primeras %1 filas.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>El resto de los comentarios se ha omitido.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>El logotipo «%1» no se puede leer. %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>La primera página es demasiado grande para caber en una sola página y se dividirá en %n página.</numerusform>
            <numerusform>La primera página es demasiado grande para caber en una sola página y se dividirá en %n páginas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Con seguimiento</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>Haga clic en una imagen para insertarla en el informe</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Nombre del médico en letra de imprenta</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Firma del médico</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>Se ha alcanzado el número máximo de vistas</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de identificación</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnesis</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>Antecedentes hereditarios</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Tipo de piel</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>Enfermedades cutáneas previas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Editar caso</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>Eliminar caso</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>El caso contiene exámenes firmados. ¿Desea eliminarlos también definitivamente?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>No se puede eliminar el último examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>¿Seguro que desea eliminar el examen actual</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>definitivamente?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>El examen actual está firmado,
 por lo que la imagen no se guardará en la base de datos.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Extirpación quirúrgica</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Quitar marca</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>El examen actual está firmado,
 por lo que no se puede modificar</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Eliminar vista</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> ¿Seguro que desea eliminar definitivamente la vista seleccionada y todo su contenido?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>Abrir archivo(s)</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Imágenes (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>No se encontraron dispositivos</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>Dispositivo de imagen</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>Seleccione el dispositivo de imagen:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> Se ha alcanzado el número máximo de vistas. Para añadir más vistas, elimine alguna de las anteriores.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>No se pudo eliminar la vista; se conserva, con sus imágenes y lunares. No se pudo modificar la base de datos de casos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>«%1» no se guardó en la vista; la vista se conserva como estaba. La base de datos de casos no pudo admitirla.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>La vista no se giró; se conserva como estaba. No se pudo modificar la base de datos de casos.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>La base de datos de casos no pudo admitir estas imágenes:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nuevo examen</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>No se pudo guardar el nuevo examen.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>No se pudo eliminar el examen.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>La marca del lunar no se cambió; se conserva como estaba. No se pudo modificar la base de datos de casos.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>La imagen del dispositivo no se guardó: la base de datos de casos no pudo admitirla. Se conserva y se guardará en este examen cuando el dispositivo vuelva a conectarse, llegue la siguiente imagen o se vuelva a abrir el examen.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>La imagen del dispositivo no se guardó: la base de datos de casos no pudo admitirla, y tampoco se pudo conservar. Sigue en el dispositivo: cuando haya espacio, cópiela desde allí con «Importar imágenes externas».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>Las imágenes del dispositivo conservadas para este examen no se pueden guardar: el examen está firmado. Siguen en el dispositivo: cópielas desde allí a otro examen con «Importar imágenes externas».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>Las imágenes del dispositivo conservadas para este examen esperan una vista libre: elimine una vista y vuelva a abrir el examen.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Las imágenes del dispositivo conservadas para este examen todavía no se pudieron guardar. Siguen conservadas y se guardarán cuando el dispositivo vuelva a conectarse, llegue la siguiente imagen o se vuelva a abrir el examen.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>No se pudo recibir la foto del dispositivo en la carpeta «%1». %2

Sigue en el dispositivo.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Firmar examen</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>Las imágenes del dispositivo conservadas para el examen %1 del caso %2 aún no se pudieron guardar: la base de datos de casos no las admitió. Un examen firmado no admite más imágenes: al firmar, el programa las descarta y solo quedan en el dispositivo.

¿Firmar de todos modos?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>Mapa de la mano</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>Mapa corporal</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>una imagen en %1</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>el mapa corporal anterior</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>el mapa corporal posterior</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>Vista de imagen n.º %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>dedo %1 del mapa de la mano</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>otro lunar en %1</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>un lunar en %1</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>Anamnesis:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>Antecedentes hereditarios:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>Tipo de piel:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>Enfermedades cutáneas previas:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Nombre en letra de imprenta:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>Vista de imagen n.º</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>Mapa corporal anterior</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>Mapa corporal posterior</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>Mapa de la mano</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>La vista guardada no es una imagen.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Extirpación quirúrgica</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Quitar marca</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>Importar imágenes externas</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>Elegir cámara</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Crear informe del examen</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar examen</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>Mover diálogo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>Cámara conectada</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Ampliar área</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de identificación:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnesis</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>Historia clínica</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>Exploración física</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>Enfermedades cutáneas previas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>El paciente acepta que se almacenen las imágenes capturadas</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Capilaroscopia Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Elegir ruta</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>Genitales</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Información adicional para un caso nuevo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Firmar examen</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>¿Seguro que desea firmar y bloquear el examen?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Nombre del médico en letra de imprenta</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Palabras clave</translation>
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
        <translation>Está oculto: los archivos y carpetas ocultos se dejan como están.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>Hay otro disco u otra carpeta montados ahí: se deja como está.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>Ya no existe: se eliminó o se movió mientras tanto.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>No se puede leer: no hay permiso para leerlo.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>No se pudo leer del disco.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>No hay permiso para eliminarlo.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Está en uso.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>Mientras tanto se puso algo dentro.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>No se pudo eliminar.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>No es un archivo, ni una carpeta, ni un enlace (por ejemplo, un dispositivo o una tubería): se deja como está.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>No es un archivo, ni una carpeta, ni un enlace (por ejemplo, un dispositivo o una tubería): no se copia.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>Su nombre no es un texto válido: el programa no puede copiarlo.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>Ya hay algo con ese nombre.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>Hay otro disco u otra carpeta montados en ella, o está en uso.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>No es una carpeta con la que trabaje el árbol.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>La carpeta que debería contenerla ya no existe: se eliminó o se movió.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>Ya hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>La carpeta ya no existe: se eliminó o se movió.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>Un enlace o la carpeta de otro usuario tiene su nombre: el programa no guarda nada allí.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Mensaje de Qt</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>¡Se ha pulsado Intro en QLineEdit!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>Nombre del operador en letra de imprenta</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>Firma del operador</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID del caso</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Fecha de inspección</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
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
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID del caso</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Empresa del caso</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Operador del caso</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Editar caso</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>Gestor de casos</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID del caso</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Empresa del caso</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Operador del caso</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Eliminar caso</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nuevo caso</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Abrir caso</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>No se pudo añadir el caso.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>No se puede eliminar el último examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>¿Seguro que desea eliminar el examen actual</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>definitivamente?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Nueva inspección</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>No se pudo guardar la nueva inspección.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>No se pudo eliminar la inspección.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>Se quedan en el campo de notas y la inspección sigue abierta, salvo que las descarte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>«%1» se ha eliminado del caso, pero su copia en la carpeta del módulo «%2» no se pudo quitar. %3

La lista muestra lo que contiene el caso.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 La inspección las vuelve a mostrar cuando se abre y las guarda cuando se pueda escribir en la base de datos de casos.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>Estas notas no se pudieron guardar: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>Eliminar inspección</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspección</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>Nombre del caso:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>ID del caso:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>Preferencias de la base de datos industrial</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>Preferencias industriales</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Información adicional para un caso nuevo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Elegir ruta</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>Usar los conservados</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>Mantener los guardados</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Decidir más tarde</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>Estos textos se conservaron cuando la base de datos de casos no los admitió: %1.

La base de datos de casos contiene ahora en su lugar algo distinto de lo que contenía cuando se conservaron: se cambió desde entonces, con este programa u otro. «%2» guarda los textos conservados en lugar de lo guardado ahora. «%3» descarta los textos conservados. «%4» deja ambos como están: se muestran los textos guardados, y «%5» del menú Base de datos enumera los conservados.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Guardado ahora</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservado</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>Solo se conservan mientras el programa está abierto: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>Se conservan hasta que se guarden, también si el programa se cierra entretanto.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>No se muestran textos conservados cuando la base de datos de casos no los admitió: %1.

%2

«%3» del menú Base de datos los enumera, para copiarlos o descartarlos.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>n.º %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (n.º %2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>con ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>las notas del examen %1 del caso %2</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>el resumen del examen %1 del caso %2</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>los comentarios de «%1» en el examen %2 del caso %3</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>las notas de la inspección %1 del caso %2</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>Eligió decidir sobre ellos más tarde.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>Su examen se firmó desde entonces: ya no se le puede añadir nada.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>Se conservaron para una imagen que desde entonces reemplazó otra imagen del mismo nombre.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>Su caso ya no está en la base de datos de casos.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>No se encuentra su base de datos de casos: se movió o se le cambió el nombre, o su disco no está.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>Textos conservados</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>Estos textos se conservaron cuando la base de datos de casos no los admitió, y no se pueden mostrar al abrir su examen. Cópielos para guardarlos en otro sitio, o descártelos; al cerrar la lista se conservan, y «%1» del menú Base de datos los vuelve a enumerar.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>Estos textos se conservaron cuando la base de datos de casos no los admitió, pero su caso ya no está en la base de datos de casos «%1». Cópielos para guardarlos en otro sitio, o descártelos; al cerrar la lista se conservan, y «%2» del menú Base de datos los vuelve a enumerar.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>No hay textos conservados: todo lo escrito se guardó en las bases de datos de casos.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>Estos textos se conservaron cuando la base de datos de casos no los admitió. La próxima vez que se abra su examen se muestran y guardan los que pueden volver allí; aquí puede copiar o descartar cualquiera de ellos.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>Base de datos de casos: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>Se descartan mientras el programa esté abierto, pero el archivo de textos conservados aún los contiene: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>¿Descartar %1? No se podrán recuperar.</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>Archivo de imágenes</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>Funciones de imágenes 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>Funciones de imágenes 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>Resultados de medición</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>Guardar la imagen y los resultados de medición [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>Establecer carpeta de destino</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>Mostrar/ocultar carpeta de destino</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Salir de Corvane</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Detectar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Buscar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Resolución del dispositivo</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propiedades del dispositivo</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Mostrar imagen en vivo</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Mostrar imagen en vivo [Espacio]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/pausa</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparar imagen</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Alejar [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Acercar [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Ajustar a la pantalla [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Tamaño completo de la imagen</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Tamaño completo de la imagen [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Pantalla completa [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Mostrar información de la imagen</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportar resultados de medición</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Borrar todos los elementos [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Medir una distancia</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>Línea inteligente</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>Medición inteligente de distancia</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Ángulo por 3 puntos</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Medir un ángulo mediante 3 puntos</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Ángulo por 2 líneas</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Medir un ángulo dibujando dos líneas</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radio por 3 puntos</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Medir un círculo mediante 3 puntos</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radio por radio</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Medir un círculo por su radio</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longitud de curva</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Medir una curva libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forma libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Medir un área de forma libre</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Contar objetos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Seleccionar un elemento</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Deshacer el último elemento [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rehacer el último elemento deshecho [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Mostrar cruz</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>Mostrar retícula en la imagen en vivo</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Línea de anotación</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anotación con línea</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>Fuente &amp;&amp; color</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>Cambiar fuente &amp; color</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>Color del elemento</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>Cambiar color del elemento</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>Mostrar/ocultar base de datos</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nuevo caso</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>Abrir gestor de casos</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Editar aumentos</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>Establecer como raíz</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>Establecer C:\ como raíz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>Copiar carpeta</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>Cortar carpeta</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>Pegar carpeta</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Ocultar árbol</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Calibrar aumento</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>Calibrar mediante una distancia conocida en [mm]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturar imagen [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>Mapa de colores</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>Mapa de colores (4 niveles)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Módulo de capilares</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>Módulo industrial</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>Módulo de dermatoscopia</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>Propiedades de representación</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Cambiar tamaño de fuente</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>Capilar</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>Capilar</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>Transimagen</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>Ventana de base de datos</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Se eliminarán los datos de las mediciones.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>Se eliminarán los datos de las mediciones.
¿Seguro que desea cerrar?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>No se ha encontrado ningún hardware de captura de vídeo Telvaro. Seleccione el dispositivo de entrada.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>No hay hardware de captura de vídeo.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Ocultar árbol de carpetas</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Mostrar árbol de carpetas</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>No se pudo eliminar la carpeta indicada</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>No se pudo cambiar el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>Ya existe una carpeta con ese nombre en la carpeta indicada.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>No es posible copiar</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>No se pudo copiar la carpeta indicada.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>No se pudo copiar la carpeta indicada</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom digital: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Imágenes (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>No hay ningún archivo .txt que abrir. La imagen no está calibrada.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>Relación de calibración: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Congelar imagen en vivo</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Congelar imagen en vivo [Espacio]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>Imagen en vivo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>Imagen congelada</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Seleccione un elemento con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Desplace la imagen con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/píxeles</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>Debe seleccionar un aumento.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Introduzca el aumento</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Ya existe un aumento con ese nombre; elija otro nombre.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Dibuje una línea e introduzca la distancia real para calibrar.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Introduzca el tamaño de la cuadrícula [píxeles]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>Abrir archivo de retícula</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>Imágenes (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>Imágenes (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>La imagen cargada debe tener el mismo tamaño que la imagen en vivo </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>¡No hay ninguna imagen en vivo que capturar!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>El examen actual está firmado,
 por lo que no se puede modificar</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>Elija una carpeta y un nombre de archivo para guardar.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>No se pudieron guardar los resultados de medición.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>Introduzca un nombre de archivo para la imagen.

También se guardarán los resultados de medición en un
archivo de texto con el mismo nombre que la imagen.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>Imágenes (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Imágenes (*.jpg *.jpeg *.JPEG *.JPG);;Imágenes (*.bmp *.BMP);;Imágenes (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>No hay mediciones que guardar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>Introduzca un nombre de archivo para los resultados de medición.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>Modo de imagen</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>Información de medición</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Magnitud física</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Cerrar pantalla completa</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Dibuje una línea arrastrando.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Dibuje un círculo marcando tres puntos de su contorno.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Dibuje un círculo arrastrando su radio.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Dibuje un ángulo arrastrando dos líneas.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Dibuje un ángulo marcando tres puntos.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Dibuje un trazado para crear una curva.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Dibuje un trazado para crear un área de forma libre.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Dibuje un polígono haciendo clic en sus vértices. Haga doble clic para cerrar el polígono.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Cuente los objetos haciendo clic sobre ellos.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Dibuje una línea desde el objeto que desea anotar y escriba la anotación.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>Haga clic en el punto donde desea escribir un texto.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Se han eliminado todos los elementos.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>No se ha encontrado el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>No hay ninguna imagen seleccionada para imprimir.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>No hay ninguna imagen seleccionada para la vista previa.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>Ruta de archivos temporales</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>Corvane utiliza la carpeta seleccionada para guardar imágenes temporales; se recomienda encarecidamente elegir otra carpeta.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>Nuevo caso   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>Gestor de casos   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>Base de datos de capilaroscopia Halden</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>Nuevo caso  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>Gestor de casos  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>Base de datos de capilaroscopia Perlan</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>Complemento de base de datos industrial</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>Nuevo caso </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>Gestor de casos </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>Base de datos de mediciones XYZ</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Haga una copia de seguridad de su base de datos</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Error al eliminar el caso</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>¡No se puede eliminar un caso que está abierto!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Seleccione el idioma (los cambios se aplican tras reiniciar):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Ocultar tabla</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>Módulo de inspección</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>Abra primero un módulo desde el menú Base de datos</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>No se ha elegido ninguna carpeta de destino para las imágenes.
¿Desea elegir una ahora?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>La base de datos antigua «%1» no se ha incorporado: ya existe una base de datos actual «%2».

El archivo antiguo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>La base de datos antigua «%1» no se ha incorporado: no se pudo descifrar (está dañada o se cifró con otra clave).

El archivo antiguo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>Base de datos antigua</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>Los resultados de medición de esta imagen no se muestran: su archivo de resultados es más grande que cualquier archivo de resultados que escribe el programa (más de %1 filas, una línea de más de %2 caracteres o más de %3 millones de caracteres).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>No se ha elegido ninguna carpeta de destino para las grabaciones.
¿Desea elegir una ahora?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>La base de datos antigua «%1» no se ha incorporado: no se ha podido escribir la base de datos actual «%2». %3

El archivo antiguo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>¿Elegir otra carpeta para la base de datos de casos de este módulo?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>no seleccionado</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>sin calibrar</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>El dispositivo de captura está desconectado: desde entonces no ha llegado ninguna imagen de él, así que no se ha guardado nada.

Vuelva a conectarlo y elíjalo de nuevo en «Dispositivo», «Dispositivo de entrada».</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>La base de datos antigua «%1» no se ha incorporado: no se ha podido descifrar en la carpeta propia del programa «%2». %3

El archivo antiguo se ha dejado tal como estaba; se incorporará la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>La imagen mostrada pertenece al caso o al examen mostrado antes: no se guarda en este. Muestre la imagen en vivo para tomar una imagen aquí.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>La carpeta «%1» todavía se está pegando. ¿Detener el pegado y cerrar? Lo pegado hasta ahora se elimina.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>Carpeta de destino «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>«%1» ya existe. Elija otro nombre de carpeta.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>Introduzca el tamaño de la cuadrícula [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«%1» ya existe en la carpeta actual. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>Los resultados de medición se han guardado como «%1».</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>¿Seguro que desea eliminar la carpeta «%1» y todo su contenido?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Ancho (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Alto (%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>Quedan estos:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>Hay otra copia en curso: vuelva a pegar cuando haya terminado.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>No copiados:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>Se copió entera, pero estos quedan en su lugar anterior:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>La base de datos antigua «%1» no se ha incorporado: su contenido no es una base de datos de casos.

El archivo antiguo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Configuración no guardada</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- y %n más</numerusform>
            <numerusform>- y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>No se puede archivar ninguna grabación en la base de datos de casos «%1».

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>La base de datos de casos no admitió estos textos:
%1

«%2» sale del programa y los conserva: la próxima vez que se abra su examen se vuelven a mostrar y se guardan cuando se pueda escribir en la base de datos de casos. «%3» sale del programa sin ellos. «%4» permanece en el programa.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>La base de datos de casos no admitió estos textos y tampoco se pueden conservar para el próximo inicio:
%1

%2

«%3» permanece en el programa, para guardarlos cuando se pueda escribir en la base de datos de casos. «%4» sale del programa sin ellos.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>No se ha podido guardar la configuración (disposición de la ventana, aumentos y sus calibraciones, fuentes y colores). %1

Pulse «%2» para salir sin ella, o «%3» para quedarse y elegir de nuevo «%4» cuando se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>«%1» lleva mediante un enlace a «%2», fuera de las carpetas que muestra el árbol: allí no se trabaja con carpetas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>La carpeta «%1» no se movió: no se pudo copiar entera. La carpeta original queda como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>El %n archivo copiado se eliminó de nuevo.</numerusform>
            <numerusform>Los %n archivos copiados se eliminaron de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>Del %n archivo copiado, estos quedan en «%1»:</numerusform>
            <numerusform>De los %n archivos copiados, estos quedan en «%1»:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>La carpeta «%1» se copió solo en parte: %n archivo copiado en «%2».</numerusform>
            <numerusform>La carpeta «%1» se copió solo en parte: %n archivos copiados en «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>La grabación «%1» de este examen no se archivó: el programa terminó mientras se grababa. Ya se ha completado, con %n fotograma (duración %2).

¿Archivarla en este examen? Si no, queda solo en la carpeta «%3».</numerusform>
            <numerusform>La grabación «%1» de este examen no se archivó: el programa terminó mientras se grababa. Ya se ha completado, con %n fotogramas (duración %2).

¿Archivarla en este examen? Si no, queda solo en la carpeta «%3».</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>Calibración inutilizable en el texto de resultados</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>Estos textos no se pueden descartar: %1

Siguen conservados: la próxima apertura de su examen los muestra de nuevo y los guarda en cuanto se pueda escribir en la base de datos de casos, y «%2» del menú Base de datos los enumera, para descartarlos allí.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Título: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Resolución: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Dispositivo: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Aumento: 	 Sin aumento</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Aumento: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Se eliminarán los datos de las mediciones.
¿Seguro que desea continuar?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>No se ha guardado nada en el caso: la base de datos de casos no ha podido admitir «%1».

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>La imagen guardada antes con este nombre se conserva, con sus resultados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>«%1» no se pudo eliminar del caso: sigue guardado.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>», «</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>Las imágenes del caso abierto no se muestran en la lista.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>Estos comentarios no se guardaron: %1. La base de datos de casos no pudo admitirlos.

%2

%3 El editor de comentarios los vuelve a mostrar; su Aceptar los guarda en cuanto se pueda escribir en la base de datos de casos.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>Exportar caso</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Nueva inspección</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>La carpeta del módulo «%1» no puede contenerlas.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>Añadir caso</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nuevo caso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>La imagen «%1» no se puede leer. %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>El archivo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>La base de datos de casos «%1» no se puede abrir ni crear. Compruebe que su carpeta existe y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>La base de datos de casos «%1» no se puede leer con la clave de la base de datos: se creó con otra clave o no es una base de datos de casos.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>El archivo «%1» no es una base de datos de casos.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>La base de datos de casos «%1» está dañada: parte de su contenido no se puede leer. Restáurela a partir de una copia de seguridad (en la carpeta «backup» que está a su lado).</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>No se puede crear la base de datos</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>No se puede exportar la base de datos</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>No se puede desvincular la base de datos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de identificación</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>Base de datos dañada</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>No se guarda nada más en ella, para que quede tal como está.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>Base de datos de solo lectura</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>La base de datos de casos «%1» está en un disco o en una carpeta en la que no se puede escribir (solo lectura). Sus casos se pueden ver, pero no se puede guardar nada en ella.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>La base de datos «%1» no se ha podido convertir en la base de datos actual «%2». %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>La base de datos de casos «%1» no se ha podido actualizar para esta versión del programa. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>Debe seleccionar un caso existente o crear uno nuevo.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>Debe seleccionar un caso existente.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>Debe seleccionar un caso.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Eliminar caso</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> ¿Seguro que desea eliminar definitivamente el caso seleccionado?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>No se pudo añadir el paciente.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de identificación</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>Caso no guardado</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>El caso nuevo no se ha guardado en la base de datos de casos «%1». %2

Lo que ha escrito sigue en el formulario.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>Los cambios de este caso no se han guardado en la base de datos de casos «%1». %2

La lista muestra el caso tal como está guardado; lo que ha escrito sigue en el formulario.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>No se pudo eliminar el caso: sigue guardado en la base de datos de casos «%1».

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>No se ha guardado el archivo PDF «%1». %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>El archivo anterior con ese nombre se ha dejado como estaba.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Abrir archivo de texto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Eliminar archivo(s)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> ¿Seguro que desea eliminar definitivamente los archivos seleccionados?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>No se ha podido eliminar «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>No se ha podido pegar «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>No se ha podido cambiar el nombre de «%1».</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>El examen actual está firmado,
 por lo que no se puede modificar</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Escribir comentarios</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>No es un archivo normal (es una carpeta, un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>No se permite leer el archivo.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>Su cabecera indica %1 × %2 píxeles (%3 megapíxeles); se abren imágenes de hasta %4 megapíxeles.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>El archivo está vacío o dañado, o no contiene ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Preferencias de Corvane</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Ocultar mensajes de eliminación</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>Ocultar archivos .txt</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Color de los patrones superpuestos:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Categorías de recuento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Funciones habilitadas de Corvane</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>No se ha identificado ningún dispositivo adecuado</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Medición Vardo</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Capilaroscopia Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>Capilaroscopia Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>Capilaroscopia Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Inspección Orlen</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow analógica</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Cámara Sable</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>Capilaroscopia</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Duración: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Tamaño del archivo: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamaño del archivo: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>La grabación se detuvo antes de tiempo. %1

Lo grabado hasta entonces se conserva (duración %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>No se pudo grabar el vídeo. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>Resolución: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>Resolución: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>Resolución: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Duración: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Tamaño del archivo: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>No se ha podido cargar la biblioteca de vídeo (FFmpeg) que necesitan las grabaciones.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>El formato de imagen del dispositivo no se puede grabar.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>El dispositivo portátil se ha desconectado.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>El archivo alcanzó el tamaño máximo que su disco o el sistema permite para un archivo.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>Sin aumento</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>Nombre de la imagen:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Aumento:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibración:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Magnitud física</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Texto de la anotación</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Introduzca el texto de la anotación: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>Girar regla</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>Girar regla: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Error al abrir la base de datos</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Error al cerrar la base de datos</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>No se puede iniciar la transacción</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>No se puede confirmar la transacción</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>No se puede revertir la transacción</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Seleccione el idioma:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  Iniciando la ventana principal...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  Construyendo la aplicación...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  Leyendo la configuración...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  Generando el árbol de archivos...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  Construyendo la interfaz gráfica...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>No se puede escribir en el disco o la carpeta que la contiene (es de solo lectura).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>El disco que la contiene está lleno.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Está dañada.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>No se ha podido escribir en el disco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>No se ha podido escribir «%1». %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>Ya no está ahí: se movió o se eliminó mientras estaba abierta.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>Otro archivo ocupó su lugar mientras estaba abierta (por ejemplo, una copia de seguridad restaurada o una herramienta de sincronización). Vuelva a abrir el módulo para trabajar con el archivo que hay ahí ahora.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>La carpeta que debería contenerla no existe.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>«%1» ya está guardado en este examen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>«%1» ya está guardado en este examen (%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>Un examen guarda un solo archivo con cada nombre: elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Escriba aquí los comentarios.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Escribir comentarios</translation>
    </message>
</context>
<context>
    <name>TarnoviewProperties</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>TrackController</name>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Firmar examen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>El examen no se firmó: la base de datos de casos no pudo guardar %1 ni su firma.

%2

Las notas se quedan tal como se escribieron. %3 Vuelva a firmar cuando se pueda escribir en la base de datos de casos.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>El examen no se firmó: la base de datos de casos no pudo guardar antes %1.

%2

El resumen de este examen vuelve a mostrar los valores introducidos cuando se abre. %3 Vuelva a firmar cuando se pueda escribir en la base de datos de casos.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>Estas notas no se guardaron: %1. La base de datos de casos no pudo admitirlas.

%2

%3 El examen las vuelve a mostrar y las guarda, cuando se abre o cambian sus notas, en cuanto se pueda escribir en la base de datos de casos.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>descartado</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>Funciones de medición</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>Funciones de archivos</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>Funciones de edición</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>Otras funciones</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>Funciones de base de datos</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>Escriba la contraseña para desbloquear:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>Proteger con contraseña</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>No se pudo escribir %n archivo.</numerusform>
            <numerusform>No se pudieron escribir %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>No se ha podido escribir «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>Se ha omitido %n archivo: con su nombre guardado se habría escrito fuera de la carpeta del caso.</numerusform>
            <numerusform>Se han omitido %n archivos: con sus nombres guardados se habrían escrito fuera de la carpeta del caso.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Medición Z</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotograma inicial</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>Fotograma final</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Fijar punto INICIAL</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Conectar al dispositivo</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>No se encontró ningún instrumento de medición.
Conecte el instrumento y reinicie el módulo industrial de Corvane
para habilitar las mediciones XYZ.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>No se pudo leer ningún valor del instrumento de medición.
Compruebe que está bien conectado y pulse &apos;Conectar al dispositivo&apos;.</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>La altura no se ha guardado en el caso: su archivo de valores no se ha podido escribir en la carpeta del módulo «%1».</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Ocultar medición Z</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Mostrar medición Z</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>Preferencias de la base de datos XYZ</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>Preferencias XYZ</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Información adicional para un caso nuevo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Elegir ruta</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>Índice de refracción:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>z inicial:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Medición Z: z inicial:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>z final: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Medición Z: z final:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Medición Z: desde el inicio:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> desde el inicio:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Conectar al dispositivo</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Fijar punto INICIAL</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>¡No hay ninguna imagen en vivo que capturar!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  Fijar punto FINAL</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  Nueva medición</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>Esperando al medidor: podrá tomar un punto en cuanto vuelva a responder.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>Acerca de Telvaro Image Viewer</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>addCaseDialog</name>
    <message>
        <source>New Case</source>
        <translation>Nuevo caso</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de identificación:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste mejorado</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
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
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>Dibuje una línea e introduzca la distancia 
correspondiente y la unidad actual:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Formato de la cámara</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Tamaño óptico</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2,5 pulgadas</translation>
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
        <translation>1/3 pulgadas   </translation>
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
        <translation>1/3 pulgadas    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Formato de la cámara</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>1/3 pulgadas (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 pulgadas (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidad</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Control del color</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance de blancos puntual</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Valores predefinidos</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Categoría </translation>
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
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>Editar aumentos</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Aumentos:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>Gestor de casos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Abrir caso</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> Nuevo caso</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>Editar caso</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Eliminar caso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>Duración/tamaño máximo del vídeo</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>Límite de tiempo de grabación (segundos):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>Límite de tamaño del archivo (MB):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>Se dibujará un rectángulo. Elija el ancho y el alto:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Ancho (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Alto (mm):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Control del color</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance de blancos puntual</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Ganancia G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
</TS>
