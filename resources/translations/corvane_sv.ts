<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Justera bild</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>Justera videobild</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>Det gick inte att spara ljudanteckningen.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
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
        <translation>Läkarens namnförtydligande</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Läkarens underskrift</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>Täthet</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>Morfologi</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Sammanfattning av undersökningen</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Undersökning</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation># Kapillärer / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation># Kapillärer (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>Vidgade slyngor</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>Jättekapillär (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>Jättekapillär</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>Max. diameter  (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Sammanfattning av undersökningen</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>Alla fingrar bör ha minst 1 kapillär</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>Minst en jättekapillär bör finnas</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>En jättekapillär kan inte vara mindre än 50um</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>Beräknat på finger </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>CSURI-index = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Redigera fall</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Födelsedatum:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Inställningar för kapillärdatabasen</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Kapillärinställningar</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Databassökväg:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Välj sökväg</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Ytterligare information för ett nytt fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Du kan inte ta bort den sista undersökningen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Vill du verkligen ta bort den aktuella undersökningen</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>permanent?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Det gick inte att ta bort undersökningen.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Den aktuella undersökningen är signerad,
 därför sparas bilden inte i databasen.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Avsluta uppföljning</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Sammanfattning av undersökningen</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>Det gick inte att läsa den sparade sammanfattningen av undersökningen. Den visas skrivskyddad och lämnas oförändrad.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Ny undersökning</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Den nya undersökningen kunde inte sparas.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>Finger %1 är inte markerad för uppföljning: falldatabasen kunde inte spara det.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>Finger %1 är fortfarande markerad för uppföljning: falldatabasen kunde inte spara ändringen.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>Den här sammanfattningen sparades inte: %1. Falldatabasen kunde inte ta emot den.

%2

Sammanfattningen av den här undersökningen visar de inmatade värdena igen när den öppnas och sparar dem när dess fönster stängs. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>Den aktuella undersökningen är signerad, därför kan den inte ändras.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>Inspelningen som den står för finns inte i falldatabasens mapp.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>undersökningens anteckningar</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>finger %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Skapa undersökningsrapport</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Ny undersökning</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Undersökning</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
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
        <translation>Sammanfattning av undersökningen</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Förbättrad kontrast</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Spela in video</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>Den bärbara enheten är inte öppen.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportera fallets mapp</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Det finns inga filer att exportera</translation>
    </message>
    <message>
        <source> files</source>
        <translation> filer</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>Det gick inte att exportera fallet.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>Inspelningar som inte kunde kopieras: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Fallet har exporterats till aktuell plats: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Export av en undersökning kan ta flera minuter.
Antal filer att skriva: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>Fallet exporterades bara delvis till: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>%n fil skriven.</numerusform>
            <numerusform>%n filer skrivna.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>Klicka här för att infoga en bild</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>Fönster för livejämförelse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>&amp;Öppna jämförelsefönster</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>&amp;Spara jämförelsefönster</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Referensbilden har ett annat format än livebilden! 
Referensbilden kommer att skalas. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>Livejämförelse (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>”%1” finns redan i den aktuella katalogen. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>Det finns ännu ingen referensbild att spara.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Jämförelsefönster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Töm fönstret</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>&amp;4 bilder</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>&amp;2 bilder</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>&amp;1 bild</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Anpassa till vyn</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalstorlek</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>Filen som skulle kopieras finns inte längre: den har tagits bort eller flyttats.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>Filen som skulle kopieras kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Kopiera fil</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Säkerhetskopiera databasfil</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Kopieringen misslyckades, ingen exportplats har valts.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>har exporterats till</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>kunde inte exporteras till</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Spara rapport</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Ny mall</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Öppna mall</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Spara mall</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Ta bort mall</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>Klicka här för att lägga till logotyp</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Skapa rapport</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>Klicka här för att lägga till titel </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>och undertitel</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Bilder (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Ange ett namn på mallen.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Mallnamn</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Ta bort en mall</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Vill du verkligen ta bort den aktuella mallen?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Rapportkatalog</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>Mätresultat</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Fysikalisk storhet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Endast de första %1 raderna visas.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>Resten av kommentarerna har utelämnats.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>Logotypen ”%1” kan inte läsas. %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>Första sidan är för stor för att rymmas på en sida och delas upp på %n sida.</numerusform>
            <numerusform>Första sidan är för stor för att rymmas på en sida och delas upp på %n sidor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Uppföljd</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>Klicka på en bild för att infoga den i rapporten</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Undertitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Läkarens namnförtydligande</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Läkarens underskrift</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>Största antal vyer har nåtts</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Undersökning</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnes</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>Ärftlighet</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Hudtyp</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>Tidigare hudsjukdomar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Redigera fall</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>Ta bort fall</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>Fallet innehåller signerade undersökningar. Ta bort även dem permanent?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Det gick inte att läsa bilden.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Du kan inte ta bort den sista undersökningen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Vill du verkligen ta bort den aktuella undersökningen</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>permanent?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Den aktuella undersökningen är signerad,
 därför sparas bilden inte i databasen.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Kirurgiskt avlägsnande</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Ta bort markering</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Ta bort vy</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> Vill du verkligen ta bort den valda vyn och allt dess innehåll permanent?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>Öppna fil(er)</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Bilder (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Det gick inte att läsa bilden.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Inga enheter hittades</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>Bildenhet</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>Välj bildenhet:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> Största antal vyer har nåtts. Ta bort tidigare tagna vyer för att lägga till fler.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>Det gick inte att ta bort vyn; den behålls, med sina bilder och födelsemärken. Falldatabasen kunde inte ändras.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>”%1” sparades inte i vyn; vyn behålls som den var. Falldatabasen kunde inte ta emot bilden.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>Vyn roterades inte; den behålls som den var. Falldatabasen kunde inte ändras.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>Falldatabasen kunde inte ta emot dessa bilder:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Ny undersökning</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Den nya undersökningen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Det gick inte att ta bort undersökningen.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>Födelsemärkets markering ändrades inte; den behålls som den var. Falldatabasen kunde inte ändras.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Bilden från enheten sparades inte: falldatabasen kunde inte ta emot den. Den behålls och sparas i den här undersökningen när enheten ansluts igen, nästa bild kommer eller undersökningen öppnas igen.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>Bilden från enheten sparades inte: falldatabasen kunde inte ta emot den, och den kunde inte heller behållas. Den finns kvar på enheten: när det finns plats, kopiera den därifrån med ”Importera externa bilder”.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>Bilderna från enheten som behålls för den här undersökningen kan inte sparas: undersökningen är signerad. De finns kvar på enheten: kopiera dem därifrån till en annan undersökning med ”Importera externa bilder”.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>Bilderna från enheten som behålls för den här undersökningen väntar på en ledig vy: ta bort en vy och öppna sedan undersökningen igen.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Bilderna från enheten som behålls för den här undersökningen kunde fortfarande inte sparas. De behålls och sparas när enheten ansluts igen, nästa bild kommer eller undersökningen öppnas igen.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>Fotot från enheten kunde inte tas emot i mappen ”%1”. %2

Det finns kvar på enheten.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Signera undersökning</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>Bilderna från enheten som behålls för undersökningen %1 i fallet %2 har ännu inte kunnat sparas: falldatabasen tog inte emot dem. En signerad undersökning tar inte emot fler bilder: när du signerar tar programmet bort dem, och de finns bara kvar på enheten.

Signera ändå?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>Handkarta</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>Kroppskarta</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>en bild på %1</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>kroppskartans framsida</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>kroppskartans baksida</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>bildvy nr %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>finger %1 på handkartan</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>ett annat födelsemärke på %1</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>ett födelsemärke på %1</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>Anamnes:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>Ärftlighet:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>Hudtyp:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>Tidigare hudsjukdomar:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Åtgärder:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Namnförtydligande:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>Bildvy nr</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>Kroppskarta framsida</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>Kroppskarta baksida</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>Handkarta</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>Den sparade vyn är ingen bild.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>Markeringar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Kirurgiskt avlägsnande</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Ta bort markering</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>Importera externa bilder</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>Välj kamera</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Skapa undersökningsrapport</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Undersökning</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>Flytta dialogrutan</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>Kameran är ansluten</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Zooma område</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Spela in video</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Födelsedatum:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnes</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>Sjukdomshistoria</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>Kroppsundersökning</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>Tidigare hudsjukdomar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>Patienten godkänner att tagna bilder sparas</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Kapillaroskopi Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Databassökväg:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Välj sökväg</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>Könsorgan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Ytterligare information för ett nytt fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Signera undersökning</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Vill du verkligen signera och låsa undersökningen?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Läkarens namnförtydligande</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Nyckelord</translation>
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
        <translation>Den är dold: dolda filer och mappar lämnas som de är.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>En annan disk eller mapp är monterad där: den lämnas som den är.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>Den finns inte längre: den har tagits bort eller flyttats under tiden.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>Den kan inte läsas: behörighet att läsa den saknas.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Den kunde inte läsas från disken.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>Behörighet att ta bort den saknas.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Den används.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>Något har lagts i den under tiden.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>Den kunde inte tas bort.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>Den är varken en fil, en mapp eller en länk (till exempel en enhet eller en pipe): den lämnas som den är.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>Den är varken en fil, en mapp eller en länk (till exempel en enhet eller en pipe): den kopieras inte.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>Namnet är ingen giltig text: programmet kan inte kopiera den.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… och %1 till.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>Det finns redan något med det namnet.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>En annan disk eller mapp är monterad på den, eller så används den.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>Det är ingen mapp som mappträdet arbetar med.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>Mappen som skulle innehålla den finns inte längre: den har tagits bort eller flyttats.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Det finns redan en fil med det namnet.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>Det finns redan en mapp med det namnet.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>Mappen finns inte längre: den har tagits bort eller flyttats.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>En länk eller en annan användares mapp har dess namn: programmet sparar ingenting där.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Meddelande från Qt</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>Retur trycktes i QLineEdit!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>Operatörens namnförtydligande</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>Operatörens underskrift</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>Fallnamn</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspektionsdatum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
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
        <translation>Fallnamn</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Fallets företag</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Fallets operatör</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Redigera fall</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>Fallhanterare</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Fallnamn</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Fallets företag</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Fallets operatör</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Ta bort fall</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nytt fall</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Öppna fall</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>Det gick inte att lägga till fallet.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Du kan inte ta bort den sista undersökningen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Vill du verkligen ta bort den aktuella undersökningen</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>permanent?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Ny inspektion</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>Den nya inspektionen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>Det gick inte att ta bort inspektionen.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>De stannar kvar i anteckningsfältet och inspektionen förblir öppen, om du inte förkastar dem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>”%1” är borttagen ur fallet, men dess kopia i modulens mapp ”%2” kunde inte tas bort. %3

Listan visar vad fallet innehåller.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 Inspektionen visar dem igen när den öppnas och sparar dem när det går att skriva till falldatabasen.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>De här anteckningarna kunde inte sparas: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>Ta bort inspektion</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>Fallnamn:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>Fall-ID:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Företag:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatör:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>Inställningar för industridatabasen</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>Industriinställningar</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Ytterligare information för ett nytt fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Databassökväg:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Välj sökväg</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>Använd de behållna</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>Behåll de sparade</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Bestäm senare</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>De här texterna behölls när falldatabasen inte tog emot dem: %1.

Falldatabasen innehåller nu något annat på deras plats än när de behölls: den har ändrats sedan dess, av det här eller ett annat program. ”%2” sparar de behållna texterna i stället för det som är sparat nu. ”%3” förkastar de behållna texterna. ”%4” låter båda vara som de är: de sparade texterna visas, och ”%5” i menyn Databas listar de behållna.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Sparat nu</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behållet</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>De behålls bara så länge programmet körs: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>De behålls tills de har sparats, även om programmet stängs under tiden.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>Texter som behölls när falldatabasen inte tog emot dem visas inte: %1.

%2

”%3” i menyn Databas listar dem, så att du kan kopiera eller förkasta dem.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>nr %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (nr %2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>med ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>anteckningarna för undersökningen %1 i fallet %2</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>sammanfattningen av undersökningen %1 i fallet %2</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>kommentarerna till ”%1” i undersökningen %2 i fallet %3</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>anteckningarna för inspektionen %1 i fallet %2</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>Du valde att bestämma om dem senare.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>Deras undersökning har signerats sedan dess: inget kan läggas till i den.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>De behölls för en bild som sedan dess har ersatts av en annan bild med samma namn.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>Deras fall finns inte längre i falldatabasen.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>Deras falldatabas går inte att hitta: den har flyttats eller bytt namn, eller så saknas dess disk.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>Behållna texter</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>De här texterna behölls när falldatabasen inte tog emot dem och kan inte visas när deras undersökning öppnas. Kopiera dem för att spara dem någon annanstans, eller förkasta dem; när listan stängs behålls de, och ”%1” i menyn Databas listar dem igen.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>De här texterna behölls när falldatabasen inte tog emot dem, men deras fall finns inte längre i falldatabasen ”%1”. Kopiera dem för att spara dem någon annanstans, eller förkasta dem; när listan stängs behålls de, och ”%2” i menyn Databas listar dem igen.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>Inga texter behålls: allt som skrevs har sparats i falldatabaserna.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>De här texterna behölls när falldatabasen inte tog emot dem. Nästa gång deras undersökning öppnas visas och sparas de som kan gå tillbaka dit; här kan du kopiera eller förkasta vilken som helst av dem.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>Falldatabas: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>De är förkastade så länge programmet körs, men filen med behållna texter innehåller dem fortfarande: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>Förkasta %1? De går inte att få tillbaka.</translation>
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
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Förstoringar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>Bildarkiv</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>Bildfunktioner 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>Bildfunktioner 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>Mätresultat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>Spara bild och mätresultat [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Skriv ut bild</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Förhandsgranska utskrift</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>Ange målmapp</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>Visa/dölj målmapp</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Avsluta Corvane</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Identifiera enhet automatiskt</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Sök enhet automatiskt</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Indataenhet</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Enhetens upplösning</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Enhetens egenskaper</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Visa livebild</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Visa livebild [Blanksteg]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela/pausa</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorering</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Jämför bild</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fönster för livejämförelse</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zooma ut [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zooma in [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Anpassa till skärmen [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Full bildstorlek</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Full bildstorlek [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Helskärm [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Visa bildinformation</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportera mätresultat</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Rensa alla objekt [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mät ett avstånd</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>Smart linje</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>Smart avståndsmätning</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mät en vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Vinkel med 2 linjer</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mät en vinkel genom att rita två linjer</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radie med 3 punkter</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mät en cirkel med 3 punkter</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radie med radie</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mät en cirkel med radien</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvlängd</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mät en frihandskurva</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Frihandsform</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mät en frihandsyta</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Räkna</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Räkna objekt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Markera ett objekt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Ångra senaste objektet [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Gör om senast ångrade objektet [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rita rektangel</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Visa linjal</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Visa hårkors</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>Mätraster</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>Visa mätraster på livebilden</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Anteckningslinje</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anteckning med linje</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>Teckensnitt &amp;&amp; färg</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>Ändra teckensnitt &amp; färg</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>Objektfärg</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>Ändra objektfärg</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>Visa/dölj databas</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nytt fall</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>Öppna fallhanteraren</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Snabbhjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Redigera förstoringar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>Ange som rot</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>Ange C:\ som rot</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>Kopiera mapp</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>Klipp ut mapp</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>Klistra in mapp</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Dölj träd</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Kalibrera förstoring</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>Kalibrera med känt avstånd i [mm]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Ta bild [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>Färgmappning</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>Färgmappning (4 nivåer)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Kapillärmodul</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>Industrimodul</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>Dermatoskopimodul</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>Återgivningsegenskaper</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Ändra teckenstorlek</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>Kapillär</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>Kapillär</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>Genomlysningsbild</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>Databasfönster</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Mätdata kommer att tas bort.
Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>Mätdata kommer att tas bort.
Vill du verkligen stänga?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Ingen videoinspelningsmaskinvara från Telvaro hittades. Välj indataenhet.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Ingen videoinspelningsmaskinvara.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Dölj mappträdet</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Visa mappträdet</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>Det gick inte att ta bort den angivna mappen</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Det gick inte att byta namn på mappen.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>Det finns redan en mapp med det namnet i den angivna katalogen.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>Kopiering är inte möjlig</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>Det gick inte att kopiera den angivna mappen.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>Det gick inte att kopiera den angivna mappen</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>Sparad bild</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digital zoom: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Bilder (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>Det finns ingen .txt-fil att öppna. Bilden är inte kalibrerad.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Förstoring: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>Kalibreringsförhållande: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Frys livebild</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Frys livebild [Blanksteg]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>Livebild</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>Fryst bild</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Markera ett objekt med vänster musknapp.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Panorera bilden med vänster musknapp.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/pixlar</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>Du måste välja en förstoring.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Förstoring</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Ange förstoring</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Det finns redan en förstoring med det namnet, välj ett annat namn.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Rita en linje och ange det verkliga avståndet för att kalibrera.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rutnätsstorlek</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Ange rutnätets storlek [pixlar]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>Öppna mätrasterfil</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>Bilder (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>Bilder (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Det gick inte att läsa in bilden.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Den inlästa bilden måste ha samma storlek som livebilden </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Det finns ingen livebild att ta!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>Välj en mapp och ett filnamn att spara med.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>Det gick inte att spara mätresultaten.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Det gick inte att spara bilden.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>Ange ett filnamn för bilden.

Mätresultaten sparas också i en
textfil med samma namn som bilden.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>Det finns inga mätningar att spara</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>Ange ett filnamn för mätresultaten.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>Bildläge</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>Mätinformation</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital zoom</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Förhållande</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Fysikalisk storhet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Stäng helskärm</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Rita en linje genom att dra.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Rita en cirkel genom att markera tre punkter på omkretsen.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Rita en cirkel genom att dra ut radien.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Rita en vinkel genom att dra två linjer.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Rita en vinkel genom att markera tre punkter.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Rita en bana för att skapa en kurva.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Rita en bana för att skapa en frihandsyta.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Rita en polygon genom att klicka på hörnen. Dubbelklicka för att stänga polygonen.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Räkna objekt genom att klicka på dem.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Rita en linje från objektet du vill kommentera och skriv anteckningen.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>Klicka på den punkt där du vill skriva en text.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alla objekt har tagits bort.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Om Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Hjälpfilen ”%1” hittades inte.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>Ingen bild är vald för utskrift.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>Ingen bild är vald för förhandsgranskning.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>Sökväg för tillfälliga filer</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>Den valda mappen används av Corvane för att spara bilder tillfälligt. Det rekommenderas starkt att du väljer en annan katalog.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>Nytt fall   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>Fallhanterare   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>Kapillaroskopidatabas Halden</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>Nytt fall  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>Fallhanterare  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>Kapillaroskopidatabas Perlan</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>Tillägg för industridatabas</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>Nytt fall </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>Fallhanterare </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>Databas för XYZ-mätningar</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Gör en säkerhetskopia av databasen</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Fel när fallet skulle tas bort</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Det går inte att ta bort ett fall som är öppet!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Välj språk (omstart krävs för att ändringarna ska gälla):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Dölj tabell</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>Inspektionsmodul</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>Öppna först en modul från menyn Databas</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>Ingen målmapp är vald för bilderna.
Vill du välja en nu?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>Den gamla databasen ”%1” togs inte över: en aktuell databas ”%2” finns redan.

Den gamla filen lämnades som den var.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>Den gamla databasen ”%1” togs inte över: den kunde inte dekrypteras (den är skadad, eller den krypterades med en annan nyckel).

Den gamla filen lämnades som den var.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>Gammal databas</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>Mätresultaten för den här bilden visas inte: dess resultatfil är större än någon resultatfil som programmet skriver (fler än %1 rader, en rad med fler än %2 tecken eller fler än %3 miljoner tecken).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>Ingen målmapp är vald för inspelningarna.
Vill du välja en nu?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>Den gamla databasen ”%1” togs inte över: den aktuella databasen ”%2” kunde inte skrivas. %3

Den gamla filen lämnades som den var.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>Välja en annan mapp för modulens falldatabas?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>inte vald</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>okalibrerad</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>Inspelningsenheten är frånkopplad: ingen bild har kommit från den sedan dess, så inget sparades.

Anslut den igen och välj den på nytt under ”Enhet”, ”Indataenhet”.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>Den gamla databasen ”%1” togs inte över: den kunde inte dekrypteras till programmets egen mapp ”%2”. %3

Den gamla filen lämnades som den var; den tas över nästa gång den öppnas.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>Bilden som visas hör till det fall eller den undersökning som visades tidigare: den sparas inte i det här. Visa livebilden för att ta en bild här.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Mappen ”%1” kunde inte skapas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>Mappen ”%1” klistras fortfarande in. Avbryta inklistringen och stänga? Det som hittills klistrats in tas bort.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>Målmapp ”%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>”%1” finns redan. Välj ett annat mappnamn.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>Ange rutnätets storlek [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>”%1” finns redan i den aktuella katalogen. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>Mätresultaten har sparats som ”%1”.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>Vill du verkligen ta bort mappen ”%1” och allt dess innehåll?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Bredd (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Höjd (%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>Dessa finns kvar:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>En annan kopiering pågår: klistra in igen när den är klar.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Inte kopierade:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>Den kopierades i sin helhet, men dessa finns kvar på den gamla platsen:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>Den gamla databasen ”%1” togs inte över: dess innehåll är ingen falldatabas.

Den gamla filen lämnades som den var.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Inställningarna sparades inte</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- och %n till</numerusform>
            <numerusform>- och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>Ingen inspelning kan arkiveras i falldatabasen ”%1”.

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>Falldatabasen tog inte emot de här texterna:
%1

”%2” avslutar programmet och behåller dem: nästa gång deras undersökning öppnas visas de igen och sparas när det går att skriva till falldatabasen. ”%3” avslutar programmet utan dem. ”%4” stannar kvar i programmet.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>Falldatabasen tog inte emot de här texterna, och de kan inte heller behållas till nästa start:
%1

%2

”%3” stannar kvar i programmet, för att spara dem när det går att skriva till falldatabasen. ”%4” avslutar programmet utan dem.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>Inställningarna (fönsterlayout, förstoringar och deras kalibreringar, typsnitt och färger) kunde inte sparas. %1

Välj ”%2” för att avsluta utan dem, eller ”%3” för att stanna och välja ”%4” igen när mappen går att skriva till.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>”%1” leder via en länk till ”%2”, utanför mapparna som trädet visar: där utförs inget mapparbete.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>Mappen ”%1” flyttades inte: den kunde inte kopieras helt. Den ursprungliga mappen förblir som den var.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>Den %n kopierade filen togs bort igen.</numerusform>
            <numerusform>De %n kopierade filerna togs bort igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>Av den %n kopierade filen blir dessa kvar i ”%1”:</numerusform>
            <numerusform>Av de %n kopierade filerna blir dessa kvar i ”%1”:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>Mappen ”%1” kopierades bara delvis: %n fil kopierad till ”%2”.</numerusform>
            <numerusform>Mappen ”%1” kopierades bara delvis: %n filer kopierade till ”%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Spela in video</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>Inspelningen ”%1” i den här undersökningen arkiverades inte: programmet avslutades medan den spelades in. Den har nu slutförts, med %n bildruta (längd %2).

Arkivera den i den här undersökningen? Annars blir den bara kvar i mappen ”%3”.</numerusform>
            <numerusform>Inspelningen ”%1” i den här undersökningen arkiverades inte: programmet avslutades medan den spelades in. Den har nu slutförts, med %n bildrutor (längd %2).

Arkivera den i den här undersökningen? Annars blir den bara kvar i mappen ”%3”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>Oanvändbar kalibrering i resultattexten</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>De här texterna kan inte förkastas: %1

De förblir behållna: nästa gång deras undersökning öppnas visas de igen och sparas så snart falldatabasen kan skrivas till, och ”%2” i menyn Databas listar dem, så att de kan förkastas där.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Upplösning: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Enhet: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Förstoring: 	 Ingen förstoring</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Förstoring: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Mätdata kommer att tas bort.
Vill du verkligen fortsätta?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>Ingenting sparades i fallet: falldatabasen kunde inte ta emot ”%1”.

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>Bilden som tidigare sparats under detta namn behålls, med sina resultat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>”%1” kunde inte tas bort från fallet: den finns fortfarande sparad.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>”, ”</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>Bilderna i det öppna fallet visas inte i listan.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>De här kommentarerna sparades inte: %1. Falldatabasen kunde inte ta emot dem.

%2

%3 Kommentarsredigeraren visar dem igen; dess OK sparar dem så snart det går att skriva till falldatabasen.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>Exportera fall</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Skapa rapport</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Ny inspektion</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>Modulens mapp ”%1” kan inte rymma dem.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>Lägg till fall</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nytt fall</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alla fält är obligatoriska</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>Bilden ”%1” kan inte läsas. %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>Filen lämnades som den var.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>Falldatabasen ”%1” kan varken öppnas eller skapas. Kontrollera att dess mapp finns och att du får skriva i den.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>Falldatabasen ”%1” kan inte läsas med databasnyckeln: den skapades med en annan nyckel, eller så är den ingen falldatabas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>Filen ”%1” är ingen falldatabas.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>Falldatabasen ”%1” är skadad: en del av innehållet kan inte läsas. Återställ den från en säkerhetskopia (i mappen ”backup” bredvid den).</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Kan inte öppna databasen</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Det går inte att skapa databasen</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Det går inte att exportera databasen</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Det går inte att koppla från databasen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>Skadad databas</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>Ingenting mer sparas i den, så att den förblir som den är.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>Skrivskyddad databas</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>Falldatabasen ”%1” ligger på en disk eller i en mapp som inte går att skriva till (skrivskyddad). Dess fall kan visas, men ingenting kan sparas i den.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>Databasen ”%1” kunde inte göras om till den aktuella databasen ”%2”. %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>Falldatabasen ”%1” kunde inte uppdateras för den här versionen av programmet. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>Du måste välja ett befintligt fall eller skapa ett nytt.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>Du måste välja ett befintligt fall.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>Du måste välja ett fall.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Ta bort fall</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> Vill du verkligen ta bort det valda fallet permanent?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alla fält är obligatoriska</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>Det gick inte att lägga till patienten.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>Fallet sparades inte</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>Det nya fallet sparades inte i falldatabasen ”%1”. %2

Det du skrev finns kvar i formuläret.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>Ändringarna av det här fallet sparades inte i falldatabasen ”%1”. %2

Listan visar fallet så som det är sparat; det du skrev finns kvar i formuläret.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>Fallet kunde inte tas bort: det finns fortfarande kvar i falldatabasen ”%1”.

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>PDF-filen ”%1” sparades inte. %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>Den tidigare filen med det namnet lämnades som den var.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Öppna textfil</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Ta bort fil(er)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Vill du verkligen ta bort de valda filerna permanent?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>”%1” kunde inte tas bort.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>”%1” kunde inte klistras in.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>Det gick inte att byta namn på ”%1”.</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Skriv kommentarer</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>Det är ingen vanlig fil (utan en mapp, en enhet eller ett rör).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Filen får inte läsas.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>Enligt filhuvudet har den %1 × %2 pixlar (%3 megapixlar); bilder på upp till %4 megapixlar öppnas.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>Filen är tom eller skadad, eller så innehåller den ingen bild.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Inställningar för Corvane</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linjetjocklek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriska</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Brittiska</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Dölj borttagningsmeddelanden</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>Dölj .txt-filer</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Färg på överläggsmönster:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Räknekategorier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Aktiverade funktioner i Corvane</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Ingen lämplig enhet identifierades</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Vardo-mätning</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Kapillaroskopi Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>Kapillaroskopi Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>Kapillaroskopi Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Orlen-inspektion</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow analog</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Sable-kamera</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>Kapillaroskopi</translation>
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
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Stäng utan att spara</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Längd: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Filstorlek: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Filstorlek: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Spelar in</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Längd: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>Inspelningen avbröts i förtid. %1

Det som spelades in fram till dess sparas (längd %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>Det gick inte att spela in videon. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Videostorlek</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>Upplösning: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>Upplösning: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>Upplösning: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Längd: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Filstorlek: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>Videobiblioteket (FFmpeg) som inspelningar behöver kunde inte läsas in.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>Enhetens bildformat kan inte spelas in.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>Den bärbara enheten kopplades från.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>Filen har nått den största storlek som dess disk eller systemet tillåter för en fil.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>Ingen förstoring</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>Bildnamn:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Enhet: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Förstoring:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibrering:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Fysikalisk storhet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>st</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anteckningstext</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Ange anteckningstext: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>Rotera linjal</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>Rotera linjal: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fel när databasen skulle öppnas</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fel när databasen skulle stängas</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Det går inte att påbörja transaktionen</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Det går inte att genomföra transaktionen</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Det går inte att återställa transaktionen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Välj språk:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  Initierar huvudfönstret...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  Bygger programmet...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  Läser inställningar...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  Skapar filträdet...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  Bygger det grafiska gränssnittet...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>Disken eller mappen som innehåller den går inte att skriva till (den är skrivskyddad).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>Disken som innehåller den är full.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Den är skadad.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>Den kunde inte skrivas till disken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>”%1” kunde inte skrivas. %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>Den finns inte längre där: den flyttades eller togs bort medan den var öppen.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>En annan fil tog dess plats medan den var öppen (till exempel en återställd säkerhetskopia eller ett synkroniseringsverktyg). Öppna modulen igen för att arbeta med filen som finns där nu.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>Mappen som skulle innehålla den finns inte.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>”%1” finns redan sparad i den här undersökningen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>”%1” finns redan sparad i den här undersökningen (%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>En undersökning har bara en fil per namn: välj ett annat namn.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Skriv kommentarer här.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Skriv kommentarer</translation>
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
        <translation>Spela in video</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>skadad</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Signera undersökning</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>Undersökningen signerades inte: falldatabasen kunde inte spara %1 och dess signatur.

%2

Anteckningarna står kvar som de skrevs. %3 Signera igen när det går att skriva till falldatabasen.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>Undersökningen signerades inte: falldatabasen kunde inte först spara %1.

%2

Sammanfattningen av den här undersökningen visar de inmatade värdena igen när den öppnas. %3 Signera igen när det går att skriva till falldatabasen.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>De här anteckningarna sparades inte: %1. Falldatabasen kunde inte ta emot dem.

%2

%3 Undersökningen visar dem igen och sparar dem, när den öppnas eller dess anteckningar ändras, så snart det går att skriva till falldatabasen.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>släppt</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>Mätfunktioner</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>Filfunktioner</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>Redigeringsfunktioner</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>Övriga funktioner</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>Databasfunktioner</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>Ange lösenord för att låsa upp:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>Lösenordsskydda</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>%n fil kunde inte skrivas.</numerusform>
            <numerusform>%n filer kunde inte skrivas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>”%1” kunde inte skrivas. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>%n fil utelämnades: under sitt sparade namn skulle den ha skrivits utanför fallets mapp.</numerusform>
            <numerusform>%n filer utelämnades: under sina sparade namn skulle de ha skrivits utanför fallets mapp.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Z-mätning</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Startbildruta</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>Slutbildruta</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Ange STARTPUNKT</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Anslut till enhet</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>Inget mätinstrument hittades.
Anslut instrumentet och starta om Corvanes industrimodul
för att aktivera XYZ-mätningar.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>Inget värde kunde läsas från mätinstrumentet.
Kontrollera att det är korrekt anslutet och klicka på &apos;Anslut till enhet&apos;.</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>Höjden sparades inte i fallet: dess värdefil kunde inte skrivas till modulens mapp ”%1”.</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Dölj Z-mätning</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Visa Z-mätning</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>Inställningar för XYZ-databasen</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>XYZ-inställningar</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Ytterligare information för ett nytt fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Databassökväg:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Välj sökväg</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>Brytningsindex:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>Start-z:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Z-mätning: start-z:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>Slut-z: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Z-mätning: slut-z:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Z-mätning: från start:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> från start:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Anslut till enhet</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Ange STARTPUNKT</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Det finns ingen livebild att ta!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  Ange SLUTPUNKT</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  Ny mätning</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>Väntar på mätinstrumentet: en punkt kan tas så snart det svarar igen.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>Om Telvaro Image Viewer</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>addCaseDialog</name>
    <message>
        <source>New Case</source>
        <translation>Nytt fall</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Födelsedatum:</translation>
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
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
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
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Förbättrad kontrast</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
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
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>Rita en linje och ange motsvarande 
avstånd och aktuell enhet:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Kameraformat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Optisk storlek</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2,5 tum</translation>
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
        <translation>1/3 tum   </translation>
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
        <translation>1/3 tum    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Kameraformat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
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
        <translation>1/3 tum (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 tum (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>Bildhastighet</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Normal hastighet</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Hög hastighet</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Färgkontroll</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Engångsvitbalans</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-förstärkning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-förstärkning</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Användardefinierad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Kategori </translation>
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
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>Redigera förstoringar</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Förstoringar:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>Fallhanterare</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Öppna fall</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> Nytt fall</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>Redigera fall</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Ta bort fall</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>Videostorlek</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>Största videolängd/-storlek</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>Tidsgräns för inspelning (sekunder):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>Gräns för filstorlek (MB):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>En rektangel ritas. Välj bredd och höjd:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Bredd (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Höjd (mm):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Färgkontroll</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Engångsvitbalans</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-förstärkning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-förstärkning</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-förstärkning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
</context>
</TS>
