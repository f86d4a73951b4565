<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Bild anpassen</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>Videobild anpassen</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>Die Sprachnotiz konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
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
        <translation>Name des Arztes in Druckschrift</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Unterschrift des Arztes</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>Morphologie</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Zusammenfassung der Untersuchung</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Maßnahmen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation># Kapillaren / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation># Kapillaren (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>Erweiterte Schlingen</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>Riesenkapillare (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>Riesenkapillare</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>Max. Durchmesser  (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Zusammenfassung der Untersuchung</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>Jeder Finger sollte mindestens 1 Kapillare aufweisen</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>Mindestens eine Riesenkapillare sollte vorhanden sein</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>Eine Riesenkapillare kann nicht kleiner als 50um sein</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>Berechnet an Finger </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>CSURI-Index = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Fall bearbeiten</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-Nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Maßnahmen</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Einstellungen der Kapillardatenbank</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Kapillareinstellungen</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Zusatzinformationen für einen neuen Fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Die letzte Untersuchung kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Möchten Sie die aktuelle Untersuchung wirklich</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>endgültig löschen?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Die Untersuchung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Die aktuelle Untersuchung ist unterschrieben,
 daher wird das Bild nicht in der Datenbank gespeichert.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Verlaufskontrolle beenden</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Zusammenfassung der Untersuchung</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>Die gespeicherte Zusammenfassung dieser Untersuchung konnte nicht gelesen werden. Sie wird schreibgeschützt angezeigt und bleibt unverändert.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Neue Untersuchung</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Die neue Untersuchung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>Finger %1 ist nicht zur Verlaufskontrolle markiert: Die Falldatenbank konnte dies nicht speichern.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>Finger %1 ist weiterhin zur Verlaufskontrolle markiert: Die Falldatenbank konnte die Änderung nicht speichern.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>Diese Zusammenfassung wurde nicht gespeichert: %1. Die Falldatenbank konnte sie nicht aufnehmen.

%2

Die Zusammenfassung dieser Untersuchung zeigt die eingegebenen Werte beim Öffnen wieder an und speichert sie, wenn ihr Fenster geschlossen wird. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>Die aktuelle Untersuchung ist unterschrieben, daher kann sie nicht geändert werden.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>Die zugehörige Aufnahme liegt nicht im Ordner der Falldatenbank.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>die Notizen der Untersuchung</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>Finger %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Untersuchungsbericht erstellen</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Neue Untersuchung</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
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
        <translation>Zusammenfassung der Untersuchung</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Erhöhter Kontrast</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>Das tragbare Gerät ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>Fallordner exportieren</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Es gibt keine Dateien zum Exportieren</translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>Der Fall konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>Aufnahmen, die nicht kopiert werden konnten: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Der Fall wurde an den aktuellen Speicherort exportiert: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Der Export einer Untersuchung kann mehrere Minuten dauern.
Anzahl der zu schreibenden Dateien: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>Der Fall wurde nur zum Teil exportiert nach: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>%n Datei geschrieben.</numerusform>
            <numerusform>%n Dateien geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>Klicken Sie hier, um ein Bild einzufügen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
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
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>Vergleichsfenster ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>Vergleichsfenster &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Das Referenzbild hat ein anderes Format als das Livebild! 
Das Referenzbild wird skaliert. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>Live-Vergleich (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>„%1“ ist im aktuellen Verzeichnis bereits vorhanden. Möchten Sie es überschreiben?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>Es ist noch kein Referenzbild zum Speichern vorhanden.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>Fenster &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>&amp;4 Bilder</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>&amp;2 Bilder</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>&amp;1 Bild</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>Die zu kopierende Datei ist nicht mehr da: Sie wurde gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>Die zu kopierende Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Datenbankdatei sichern</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Kopieren fehlgeschlagen, es wurde kein Exportziel ausgewählt.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>wurde exportiert nach</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>konnte nicht exportiert werden nach</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>Klicken Sie hier, um ein Logo hinzuzufügen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>Klicken Sie hier, um Titel </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>und Untertitel hinzuzufügen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Bilder (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Geben Sie einen Namen für die Vorlage ein.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Möchten Sie die aktuelle Vorlage wirklich löschen?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Berichtsverzeichnis</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>Messergebnisse</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Physikalische Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Nur die ersten %1 Zeilen werden angezeigt.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>Der Rest der Kommentare wurde weggelassen.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>Das Logo „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>Die erste Seite ist zu groß für eine Seite und wird auf %n Seite aufgeteilt.</numerusform>
            <numerusform>Die erste Seite ist zu groß für eine Seite und wird auf %n Seiten aufgeteilt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Verlauf kontrolliert</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>Klicken Sie auf ein Bild, um es in den Bericht einzufügen</translation>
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
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Name des Arztes in Druckschrift</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Unterschrift des Arztes</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>Maximale Anzahl von Ansichten erreicht</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>Familiäre Vorbelastung</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Hauttyp</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>Frühere Hauterkrankungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Maßnahmen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Fall bearbeiten</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>Fall löschen</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>Der Fall enthält unterschriebene Untersuchungen. Diese ebenfalls endgültig löschen?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Die letzte Untersuchung kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Möchten Sie die aktuelle Untersuchung wirklich</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>endgültig löschen?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Die aktuelle Untersuchung ist unterschrieben,
 daher wird das Bild nicht in der Datenbank gespeichert.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Chirurgische Entfernung</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist unterschrieben,
 daher kann sie nicht geändert werden</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Ansicht löschen</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> Möchten Sie die ausgewählte Ansicht und ihren gesamten Inhalt wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>Datei(en) öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Bilder (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>Bildgerät</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>Bildgerät auswählen:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> Maximale Anzahl von Ansichten erreicht. Löschen Sie zuvor aufgenommene Ansichten, um weitere hinzuzufügen.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>Die Ansicht konnte nicht gelöscht werden; sie bleibt mit ihren Bildern und Muttermalen erhalten. Die Falldatenbank konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>„%1“ wurde nicht in der Ansicht gespeichert; die Ansicht bleibt, wie sie war. Die Falldatenbank konnte das Bild nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>Die Ansicht wurde nicht gedreht; sie bleibt, wie sie war. Die Falldatenbank konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>Die Falldatenbank konnte diese Bilder nicht aufnehmen:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Neue Untersuchung</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Die neue Untersuchung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Die Untersuchung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>Die Markierung des Muttermals wurde nicht geändert; sie bleibt, wie sie war. Die Falldatenbank konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Das Bild vom Gerät wurde nicht gespeichert: Die Falldatenbank konnte es nicht aufnehmen. Es wird aufbewahrt und in dieser Untersuchung gespeichert, sobald das Gerät wieder verbunden wird, das nächste Bild eintrifft oder die Untersuchung erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>Das Bild vom Gerät wurde nicht gespeichert: Die Falldatenbank konnte es nicht aufnehmen, und es konnte auch nicht aufbewahrt werden. Es befindet sich weiterhin auf dem Gerät: Kopieren Sie es von dort mit „Externe Bilder importieren“, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>Die für diese Untersuchung aufbewahrten Bilder vom Gerät können nicht gespeichert werden: Die Untersuchung ist signiert. Sie befinden sich weiterhin auf dem Gerät: Kopieren Sie sie von dort mit „Externe Bilder importieren“ in eine andere Untersuchung.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>Die für diese Untersuchung aufbewahrten Bilder vom Gerät warten auf eine freie Ansicht: Löschen Sie eine Ansicht und öffnen Sie die Untersuchung dann erneut.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Die für diese Untersuchung aufbewahrten Bilder vom Gerät konnten noch immer nicht gespeichert werden. Sie bleiben aufbewahrt und werden gespeichert, sobald das Gerät wieder verbunden wird, das nächste Bild eintrifft oder die Untersuchung erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>Das Foto vom Gerät konnte nicht in den Ordner „%1“ übernommen werden. %2

Es ist weiterhin auf dem Gerät.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Untersuchung unterschreiben</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>Die für die Untersuchung %1 des Falls %2 aufbewahrten Bilder vom Gerät konnten noch nicht gespeichert werden: Die Falldatenbank hat sie nicht aufgenommen. Eine unterschriebene Untersuchung nimmt keine Bilder mehr auf: Beim Unterschreiben verwirft das Programm sie, und sie bleiben nur auf dem Gerät.

Trotzdem unterschreiben?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>Handkarte</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>Körperkarte</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>ein Bild auf %1</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>der Körperkarte vorne</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>der Körperkarte hinten</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>Bildansicht Nr. %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>Finger %1 der Handkarte</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>ein anderes Muttermal auf %1</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>ein Muttermal auf %1</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>Anamnese:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>Familiäre Vorbelastung:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>Hauttyp:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>Frühere Hauterkrankungen:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Befund:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Maßnahmen:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Name in Druckschrift:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>Bildansicht Nr.</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>Körperkarte vorne</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>Körperkarte hinten</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>Handkarte</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>Die gespeicherte Ansicht ist kein Bild.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Chirurgische Entfernung</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>Externe Bilder importieren</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>Kamera auswählen</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Untersuchungsbericht erstellen</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>Dialog verschieben</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>Kamera verbunden</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Bereich vergrößern</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-Nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>Krankengeschichte</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>Körperliche Untersuchung</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>Frühere Hauterkrankungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Maßnahmen</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>Patient stimmt der Speicherung der aufgenommenen Bilder zu</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Kapillarmikroskopie Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>Genitalien</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Zusatzinformationen für einen neuen Fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Untersuchung unterschreiben</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Möchten Sie die Untersuchung wirklich unterschreiben und sperren?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Unterschreiben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Name des Arztes in Druckschrift</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Schlüsselwörter</translation>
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
        <translation>Es ist versteckt: Versteckte Dateien und Ordner bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>Dort ist ein anderes Laufwerk oder ein anderer Ordner eingehängt: Es bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>Es ist nicht mehr da: Es wurde inzwischen gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>Es kann nicht gelesen werden: Es fehlt die Berechtigung, es zu lesen.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Es konnte nicht vom Laufwerk gelesen werden.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>Es fehlt die Berechtigung, es zu entfernen.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Es wird gerade verwendet.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>Inzwischen wurde etwas hineingelegt.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>Es konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>Es ist weder eine Datei noch ein Ordner noch ein Link (etwa ein Gerät oder eine Pipe): Es bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>Es ist weder eine Datei noch ein Ordner noch ein Link (etwa ein Gerät oder eine Pipe): Es wird nicht kopiert.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>Sein Name ist kein gültiger Text: Das Programm kann es nicht kopieren.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>Dort gibt es bereits etwas mit diesem Namen.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>Darauf ist ein anderes Laufwerk oder ein anderer Ordner eingehängt, oder es wird gerade verwendet.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>Es ist kein Ordner, mit dem der Ordnerbaum arbeitet.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>Der Ordner, der sie enthalten sollte, ist nicht mehr vorhanden: Er wurde entfernt oder verschoben.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Eine Datei dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>Ein Ordner dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>Der Ordner ist nicht mehr vorhanden: Er wurde entfernt oder verschoben.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>Ein Link oder der Ordner eines anderen Benutzers trägt seinen Namen: Das Programm legt dort nichts ab.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Meldung von Qt</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>Eingabetaste in QLineEdit gedrückt!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>Name des Bedieners in Druckschrift</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>Unterschrift des Bedieners</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>Fallname</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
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
        <translation>Fallname</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Firma des Falls</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Bediener des Falls</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Fall bearbeiten</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>Fallverwaltung</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Fallname</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>Fall-ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Firma des Falls</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Bediener des Falls</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Fall löschen</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Neuer Fall</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Fall öffnen</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>Der Fall konnte nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Die letzte Untersuchung kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Möchten Sie die aktuelle Untersuchung wirklich</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>endgültig löschen?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Neue Prüfung</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>Die neue Prüfung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>Die Prüfung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>Sie bleiben im Notizfeld, und die Prüfung bleibt geöffnet, sofern Sie sie nicht verwerfen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>„%1“ ist aus dem Fall gelöscht, aber seine Kopie im Ordner des Moduls „%2“ konnte nicht entfernt werden. %3

Die Liste zeigt, was der Fall enthält.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 Die Prüfung zeigt sie beim nächsten Öffnen wieder an und speichert sie, sobald in die Falldatenbank geschrieben werden kann.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>Diese Notizen konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>Prüfung löschen</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Prüfung</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>Fallname:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>Fall-ID:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>Einstellungen der Industriedatenbank</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>Industrie-Einstellungen</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Zusatzinformationen für einen neuen Fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>Aufbewahrte verwenden</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>Gespeicherte behalten</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>Diese Texte wurden aufbewahrt, als die Falldatenbank sie nicht aufnahm: %1.

Die Falldatenbank enthält an ihrer Stelle jetzt etwas anderes als beim Aufbewahren: Sie wurde seitdem geändert, von diesem oder einem anderen Programm. „%2“ speichert die aufbewahrten Texte anstelle des jetzt Gespeicherten. „%3“ verwirft die aufbewahrten Texte. „%4“ lässt beides, wie es ist: Die gespeicherten Texte werden angezeigt, und „%5“ im Menü Datenbank listet die aufbewahrten auf.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Jetzt gespeichert</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>Sie bleiben nur erhalten, solange das Programm läuft: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>Sie bleiben erhalten, bis sie gespeichert sind, auch wenn das Programm zwischendurch beendet wird.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>Texte, die aufbewahrt wurden, als die Falldatenbank sie nicht aufnahm, werden nicht angezeigt: %1.

%2

„%3“ im Menü Datenbank listet sie auf, zum Kopieren oder Verwerfen.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (Nr. %2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>mit der ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>die Notizen der Untersuchung %1 des Falls %2</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>die Zusammenfassung der Untersuchung %1 des Falls %2</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>die Kommentare zu „%1“ in der Untersuchung %2 des Falls %3</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>die Notizen der Prüfung %1 des Falls %2</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>Sie haben entschieden, später darüber zu entscheiden.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>Ihre Untersuchung wurde seitdem unterschrieben: Es kann nichts mehr hinzugefügt werden.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>Sie wurden für ein Bild aufbewahrt, das seitdem durch ein anderes Bild gleichen Namens ersetzt wurde.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>Ihr Fall ist nicht mehr in der Falldatenbank.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>Ihre Falldatenbank ist nicht zu finden: Sie wurde verschoben oder umbenannt, oder ihr Datenträger ist nicht da.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>Aufbewahrte Texte</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>Diese Texte wurden aufbewahrt, als die Falldatenbank sie nicht aufnahm, und können beim Öffnen ihrer Untersuchung nicht angezeigt werden. Kopieren Sie sie, um sie anderswo aufzubewahren, oder verwerfen Sie sie; beim Schließen der Liste bleiben sie erhalten, und „%1“ im Menü Datenbank listet sie wieder auf.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>Diese Texte wurden aufbewahrt, als die Falldatenbank sie nicht aufnahm, aber ihr Fall ist nicht mehr in der Falldatenbank „%1“. Kopieren Sie sie, um sie anderswo aufzubewahren, oder verwerfen Sie sie; beim Schließen der Liste bleiben sie erhalten, und „%2“ im Menü Datenbank listet sie wieder auf.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>Es sind keine Texte aufbewahrt: Alles Eingegebene wurde in den Falldatenbanken gespeichert.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>Diese Texte wurden aufbewahrt, als die Falldatenbank sie nicht aufnahm. Das nächste Öffnen ihrer Untersuchung zeigt und speichert die, die dorthin zurückkönnen; hier können Sie jeden davon kopieren oder verwerfen.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>Falldatenbank: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>Sie sind verworfen, solange das Programm läuft, aber die Datei der aufbewahrten Texte enthält sie noch: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>%1 verwerfen? Sie lassen sich nicht wiederherstellen.</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>Bildarchiv</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>Bildfunktionen 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>Bildfunktionen 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>Messergebnisse</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>Bild und Messergebnisse speichern [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>Zielordner festlegen</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>Zielordner ein-/ausblenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Corvane beenden</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Gerät automatisch erkennen</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Gerät automatisch suchen</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Geräteauflösung</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Livebild anzeigen</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Livebild anzeigen [Leertaste]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Bild vergleichen</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Verkleinern [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Vergrößern [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>An Bildschirm anpassen [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Volle Bildgröße</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Volle Bildgröße [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Vollbild [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Bildinformationen anzeigen</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Messergebnisse exportieren</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Alle Elemente löschen [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>Intelligente Linie</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>Intelligente Abstandsmessung</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Winkel aus 3 Punkten</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Winkel über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Winkel aus 2 Linien</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Winkel durch Zeichnen zweier Linien messen</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radius aus 3 Punkten</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Kreis über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radius über Radius</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Kreis über den Radius messen</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvenlänge</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Freihandkurve messen</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Freiform</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Freiformfläche messen</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Objekte zählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Element auswählen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Letztes Element rückgängig machen [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Zuletzt rückgängig gemachtes Element wiederholen [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>Strichplatte</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>Strichplatte im Livebild anzeigen</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Anmerkungslinie</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anmerkung mit Linie</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>Schrift &amp;&amp; Farbe</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>Schrift &amp; Farbe ändern</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>Elementfarbe</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>Elementfarbe ändern</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>Datenbank ein-/ausblenden</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Neuer Fall</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>Fallverwaltung öffnen</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Vergrößerungen bearbeiten</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>Als Stamm festlegen</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>C:\ als Stamm festlegen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>Ordner kopieren</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>Ordner ausschneiden</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>Ordner einfügen</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Baum ausblenden</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Vergrößerung kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>Über eine bekannte Strecke in [mm] kalibrieren</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Einzelbild aufnehmen [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>Farbzuordnung</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>Farbzuordnung (4 Stufen)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Kapillarmodul</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>Industriemodul</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>Dermatoskopiemodul</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>Darstellungseigenschaften</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>Kapillare</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>Kapillare</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>Durchlichtbild</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>Datenbankfenster</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Die Messdaten werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>Die Messdaten werden gelöscht.
Möchten Sie wirklich schließen?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Es wurde keine Telvaro-Videoaufnahmehardware gefunden. Bitte wählen Sie das Eingabegerät.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Keine Videoaufnahmehardware.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Ordnerbaum ausblenden</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Ordnerbaum anzeigen</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>Der angegebene Ordner konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Der Ordner konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>Im angegebenen Verzeichnis ist bereits ein Ordner mit diesem Namen vorhanden.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>Kopieren nicht möglich</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>Der angegebene Ordner konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>Der angegebene Ordner konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>Gespeichertes Bild</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digitalzoom: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Bilder (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>Es gibt keine .txt-Datei zum Öffnen. Das Bild ist nicht kalibriert.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>Kalibrierverhältnis: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Livebild einfrieren</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Livebild einfrieren [Leertaste]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>Livebild</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>Eingefrorenes Bild</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Wählen Sie ein Element mit der linken Maustaste aus.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Verschieben Sie das Bild mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/Pixel</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>Sie müssen eine Vergrößerung auswählen.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Vergrößerung eingeben</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Eine Vergrößerung mit diesem Namen ist bereits vorhanden, wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Zeichnen Sie eine Linie und geben Sie zum Kalibrieren die tatsächliche Strecke ein.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen eine Strecke größer als null eingeben.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Rastergröße eingeben [Pixel]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>Strichplattendatei öffnen</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Das geladene Bild muss dieselbe Größe wie das Livebild haben </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Es gibt kein Livebild zum Aufnehmen!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher kann sie nicht geändert werden</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>Wählen Sie einen Ordner und einen Dateinamen zum Speichern.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>Die Messergebnisse konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>Geben Sie einen Dateinamen für das Bild ein.

Die Messergebnisse werden außerdem in einer
Textdatei mit demselben Namen wie das Bild gespeichert.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>Es gibt keine Messungen zum Speichern</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>Geben Sie einen Dateinamen für die Messergebnisse ein.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>Messinformationen</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitalzoom</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Physikalische Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Vollbild schließen</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Zeichnen Sie eine Linie durch Ziehen.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Zeichnen Sie einen Kreis, indem Sie drei Punkte auf dem Umfang markieren.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Zeichnen Sie einen Kreis durch Ziehen des Radius.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Zeichnen Sie einen Winkel durch Ziehen zweier Linien.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Zeichnen Sie einen Winkel durch Markieren dreier Punkte.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Kurve zu erstellen.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Freiformfläche zu erstellen.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Zeichnen Sie ein Polygon durch Klicken auf seine Ecken. Doppelklicken Sie, um das Polygon zu schließen.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Zählen Sie Objekte, indem Sie sie anklicken.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Zeichnen Sie eine Linie vom Objekt, das Sie beschriften möchten, und schreiben Sie die Anmerkung.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>Klicken Sie auf die Stelle, an der Sie einen Text schreiben möchten.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alle Elemente wurden gelöscht.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>Es ist kein Bild zum Drucken ausgewählt.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>Es ist kein Bild für die Vorschau ausgewählt.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>Pfad für temporäre Dateien</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>Der ausgewählte Ordner wird von Corvane zum vorübergehenden Speichern von Bildern verwendet; es wird dringend empfohlen, ein anderes Verzeichnis zu wählen.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>Neuer Fall   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>Fallverwaltung   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>Kapillarmikroskopie-Datenbank Halden</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>Neuer Fall  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>Fallverwaltung  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>Kapillarmikroskopie-Datenbank Perlan</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>Industrie-Datenbankerweiterung</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>Neuer Fall </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>Fallverwaltung </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>XYZ-Messdatenbank</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Bitte erstellen Sie eine Sicherung Ihrer Datenbank</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Fehler beim Löschen des Falls</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Ein geöffneter Fall kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Sprache auswählen (Änderungen werden nach einem Neustart wirksam):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Tabelle ausblenden</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>Inspektionsmodul</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>Öffnen Sie zuerst ein Modul über das Menü Datenbank</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>Für die Bilder ist kein Zielordner gewählt.
Möchten Sie jetzt einen wählen?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>Die alte Datenbank „%1“ wurde nicht übernommen: Eine aktuelle Datenbank „%2“ ist bereits vorhanden.

Die alte Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>Die alte Datenbank „%1“ wurde nicht übernommen: Sie konnte nicht entschlüsselt werden (sie ist beschädigt oder wurde mit einem anderen Schlüssel verschlüsselt).

Die alte Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>Alte Datenbank</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>Die Messergebnisse dieses Bildes werden nicht angezeigt: Seine Ergebnisdatei ist größer als jede Ergebnisdatei, die das Programm schreibt (mehr als %1 Zeilen, eine Zeile mit mehr als %2 Zeichen oder mehr als %3 Millionen Zeichen).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>Für die Aufnahmen ist kein Zielordner gewählt.
Möchten Sie jetzt einen wählen?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>Die alte Datenbank „%1“ wurde nicht übernommen: Die aktuelle Datenbank „%2“ konnte nicht geschrieben werden. %3

Die alte Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>Einen anderen Ordner für die Falldatenbank dieses Moduls wählen?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>nicht kalibriert</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>Das Aufnahmegerät ist getrennt: Seitdem ist kein Bild von ihm gekommen, daher wurde nichts gespeichert.

Schließen Sie es wieder an und wählen Sie es unter „Gerät“, „Eingabegerät“ erneut aus.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>Die alte Datenbank „%1“ wurde nicht übernommen: Sie konnte nicht in den programmeigenen Ordner „%2“ entschlüsselt werden. %3

Die alte Datei wurde unverändert gelassen; sie wird beim nächsten Öffnen übernommen.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>Das angezeigte Bild gehört zu dem zuvor angezeigten Fall oder der zuvor angezeigten Untersuchung: Es wird nicht in diesem gespeichert. Zeigen Sie das Livebild an, um hier ein Bild aufzunehmen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>Der Ordner „%1“ wird noch eingefügt. Einfügen abbrechen und schließen? Was davon bisher eingefügt wurde, wird entfernt.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>Zielordner „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>„%1“ ist bereits vorhanden. Wählen Sie einen anderen Ordnernamen.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>Rastergröße eingeben [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>„%1“ ist im aktuellen Verzeichnis bereits vorhanden. Möchten Sie es überschreiben?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>Die Messergebnisse wurden als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>Möchten Sie den Ordner „%1“ und seinen gesamten Inhalt wirklich entfernen?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Breite (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Höhe (%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>Diese bleiben:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>Es läuft bereits eine andere Kopie: Fügen Sie erneut ein, sobald sie beendet ist.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Nicht kopiert:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>Er wurde vollständig kopiert, aber diese bleiben am alten Ort:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>Die alte Datenbank „%1“ wurde nicht übernommen: Ihr Inhalt ist keine Falldatenbank.

Die alte Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- und %n weiterer Text</numerusform>
            <numerusform>- und %n weitere Texte</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>In der Falldatenbank „%1“ kann keine Aufnahme abgelegt werden.

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>Die Falldatenbank hat diese Texte nicht aufgenommen:
%1

„%2“ beendet das Programm und bewahrt sie auf: Beim nächsten Öffnen ihrer Untersuchung werden sie wieder angezeigt und gespeichert, sobald in die Falldatenbank geschrieben werden kann. „%3“ beendet das Programm ohne sie. „%4“ bleibt im Programm.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>Die Falldatenbank hat diese Texte nicht aufgenommen, und sie können auch nicht für den nächsten Start aufbewahrt werden:
%1

%2

„%3“ bleibt im Programm, um sie zu speichern, sobald in die Falldatenbank geschrieben werden kann. „%4“ beendet das Programm ohne sie.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>Die Einstellungen (Fensteranordnung, Vergrößerungen und ihre Kalibrierungen, Schriften und Farben) konnten nicht gespeichert werden. %1

„%2“ beendet das Programm ohne sie; mit „%3“ bleiben Sie im Programm und wählen erneut „%4“, sobald in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>„%1“ führt über einen Link nach „%2“, außerhalb der Ordner, die der Baum zeigt: Dort wird nicht mit Ordnern gearbeitet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>Der Ordner „%1“ wurde nicht verschoben: Er konnte nicht vollständig kopiert werden. Der ursprüngliche Ordner bleibt, wie er war.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>Die %n kopierte Datei wurde wieder entfernt.</numerusform>
            <numerusform>Die %n kopierten Dateien wurden wieder entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>Von der %n kopierten Datei bleiben diese in „%1“:</numerusform>
            <numerusform>Von den %n kopierten Dateien bleiben diese in „%1“:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>Der Ordner „%1“ wurde nur zum Teil kopiert: %n Datei nach „%2“ kopiert.</numerusform>
            <numerusform>Der Ordner „%1“ wurde nur zum Teil kopiert: %n Dateien nach „%2“ kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>Die Aufnahme „%1“ dieser Untersuchung wurde nicht abgelegt: Das Programm endete, während sie aufgenommen wurde. Sie ist jetzt abgeschlossen, mit %n Bild (Dauer %2).

In dieser Untersuchung ablegen? Sonst bleibt sie nur im Ordner „%3“.</numerusform>
            <numerusform>Die Aufnahme „%1“ dieser Untersuchung wurde nicht abgelegt: Das Programm endete, während sie aufgenommen wurde. Sie ist jetzt abgeschlossen, mit %n Bildern (Dauer %2).

In dieser Untersuchung ablegen? Sonst bleibt sie nur im Ordner „%3“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>Unbrauchbare Kalibrierung in der Ergebnisdatei</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>Diese Texte können nicht verworfen werden: %1

Sie bleiben aufbewahrt: Die nächste Öffnung ihrer Untersuchung zeigt sie wieder an und speichert sie, sobald in die Falldatenbank geschrieben werden kann, und „%2“ im Menü Datenbank listet sie auf, um sie dort zu verwerfen.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen eine Strecke größer als null eingeben.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Auflösung: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Gerät: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Vergrößerung: 	 Keine Vergrößerung</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Vergrößerung: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Die Messdaten werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>Im Fall wurde nichts gespeichert: Die Falldatenbank konnte „%1“ nicht aufnehmen.

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>Das zuvor unter diesem Namen gespeicherte Bild bleibt mit seinen Ergebnissen erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>„%1“ konnte nicht aus dem Fall gelöscht werden: Es ist weiterhin gespeichert.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>“, „</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>Die Bilder des geöffneten Falls werden nicht aufgelistet.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>Diese Kommentare wurden nicht gespeichert: %1. Die Falldatenbank konnte sie nicht aufnehmen.

%2

%3 Der Kommentar-Editor zeigt sie wieder an; sein OK speichert sie, sobald in die Falldatenbank geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>Fall exportieren</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Neue Prüfung</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>Der Ordner des Moduls „%1“ kann sie nicht aufnehmen.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>Fall hinzufügen</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Neuer Fall</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alle Felder sind Pflichtfelder</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>Die Falldatenbank „%1“ kann weder geöffnet noch angelegt werden. Prüfen Sie, ob ihr Ordner existiert und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>Die Falldatenbank „%1“ kann mit dem Datenbankschlüssel nicht gelesen werden: Sie wurde mit einem anderen Schlüssel angelegt, oder sie ist keine Falldatenbank.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>Die Datei „%1“ ist keine Falldatenbank.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>Die Falldatenbank „%1“ ist beschädigt: Ein Teil ihres Inhalts kann nicht gelesen werden. Stellen Sie sie aus einer Sicherungskopie wieder her (im Ordner „backup“ daneben).</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Datenbank kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Datenbank kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Datenbank kann nicht getrennt werden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>Beschädigte Datenbank</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>Es wird nichts mehr darin gespeichert, damit sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>Schreibgeschützte Datenbank</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>Die Falldatenbank „%1“ liegt auf einem Datenträger oder in einem Ordner, in den nicht geschrieben werden kann (schreibgeschützt). Ihre Fälle können angesehen, aber es kann nichts darin gespeichert werden.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>Die Datenbank „%1“ konnte nicht in die aktuelle Datenbank „%2“ umgewandelt werden. %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>Die Falldatenbank „%1“ konnte nicht auf den Stand dieser Programmversion gebracht werden. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>Sie müssen einen vorhandenen Fall auswählen oder einen neuen anlegen.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>Sie müssen einen vorhandenen Fall auswählen.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>Sie müssen einen Fall auswählen.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Fall löschen</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> Möchten Sie den ausgewählten Fall wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alle Felder sind Pflichtfelder</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>Der Patient konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>Fall nicht gespeichert</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>Der neue Fall wurde nicht in der Falldatenbank „%1“ gespeichert. %2

Ihre Eingaben stehen noch im Formular.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>Die Änderungen an diesem Fall wurden nicht in der Falldatenbank „%1“ gespeichert. %2

Die Liste zeigt den Fall so, wie er gespeichert ist; Ihre Eingaben stehen noch im Formular.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>Der Fall konnte nicht gelöscht werden: Er ist weiterhin in der Falldatenbank „%1“ gespeichert.

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>Die PDF-Datei „%1“ wurde nicht gespeichert. %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>Die bisherige Datei dieses Namens wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Textdatei öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Möchten Sie die ausgewählten Dateien wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>„%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>„%1“ konnte nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>„%1“ konnte nicht umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher kann sie nicht geändert werden</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Kommentare schreiben</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>Es ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Die Datei darf nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>Laut Dateikopf hat es %1 × %2 Pixel (%3 Megapixel); geöffnet werden Bilder bis %4 Megapixel.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>Die Datei ist leer oder beschädigt, oder sie enthält kein Bild.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Corvane-Einstellungen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angloamerikanisch</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Löschmeldungen ausblenden</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>.txt-Dateien ausblenden</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Farbe der Überlagerungsmuster:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Zählkategorien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Aktivierte Corvane-Funktionen</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Kein geeignetes Gerät erkannt</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Vardo-Messung</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Kapillarmikroskopie Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>Kapillarmikroskopie Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>Kapillarmikroskopie Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Orlen-Prüfung</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow analog</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Sable-Kamera</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>Kapillarmikroskopie</translation>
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
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Schließen ohne zu Speichern</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Dauer: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Dateigröße: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>Die Aufnahme wurde vorzeitig beendet. %1

Was bis dahin aufgenommen wurde, bleibt erhalten (Dauer %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>Das Video konnte nicht aufgenommen werden. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>Auflösung: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>Auflösung: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>Auflösung: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Dauer: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Dateigröße: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>Die Videobibliothek (FFmpeg), die für Aufnahmen nötig ist, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>Das Bildformat des Geräts kann nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>Das tragbare Gerät wurde getrennt.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>Die Datei hat die Höchstgröße erreicht, die ihr Datenträger oder das System für eine einzelne Datei zulässt.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>Keine Vergrößerung</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>Bildname:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Vergrößerung:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibrierung:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Physikalische Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anmerkungstext</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Anmerkungstext eingeben: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>Lineal drehen</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>Lineal drehen: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fehler beim Schließen der Datenbank</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transaktion kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transaktion kann nicht bestätigt werden</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transaktion kann nicht zurückgesetzt werden</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Sprache auswählen:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  Hauptfenster wird initialisiert...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  Anwendung wird aufgebaut...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  Einstellungen werden gelesen...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  Dateibaum wird erzeugt...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  Grafische Oberfläche wird aufgebaut...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>Auf den Datenträger oder Ordner, der sie enthält, kann nicht geschrieben werden (schreibgeschützt).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>Der Datenträger, der sie enthält, ist voll.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>Sie konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>„%1“ konnte nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>Sie ist nicht mehr vorhanden: Sie wurde verschoben oder gelöscht, während sie geöffnet war.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>Eine andere Datei hat ihren Platz eingenommen, während sie geöffnet war (zum Beispiel eine wiederhergestellte Sicherung oder ein Synchronisierungsprogramm). Öffnen Sie das Modul erneut, um mit der Datei zu arbeiten, die jetzt dort liegt.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>Der Ordner, der sie enthalten sollte, ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>„%1“ ist in dieser Untersuchung bereits gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>„%1“ ist in dieser Untersuchung bereits gespeichert (%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>Eine Untersuchung enthält je Name nur eine Datei: Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Schreiben Sie hier Ihre Kommentare.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Kommentare schreiben</translation>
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
        <translation>Video aufnehmen</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Untersuchung unterschreiben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>Die Untersuchung wurde nicht unterschrieben: Die Falldatenbank konnte %1 und die Unterschrift nicht speichern.

%2

Die Notizen bleiben wie eingegeben. %3 Unterschreiben Sie erneut, sobald in die Falldatenbank geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>Die Untersuchung wurde nicht unterschrieben: Die Falldatenbank konnte zuvor %1 nicht speichern.

%2

Die Zusammenfassung dieser Untersuchung zeigt die eingegebenen Werte beim nächsten Öffnen wieder an. %3 Unterschreiben Sie erneut, sobald in die Falldatenbank geschrieben werden kann.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>Diese Notizen wurden nicht gespeichert: %1. Die Falldatenbank konnte sie nicht aufnehmen.

%2

%3 Die Untersuchung zeigt sie wieder an und speichert sie beim Öffnen oder bei einer Änderung der Notizen, sobald in die Falldatenbank geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>verworfen</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>Messfunktionen</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>Dateifunktionen</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>Bearbeitungsfunktionen</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>Datenbankfunktionen</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>Kennwort zum Entsperren eingeben:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>Kennwortschutz</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>%n Datei konnte nicht geschrieben werden.</numerusform>
            <numerusform>%n Dateien konnten nicht geschrieben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>„%1“ konnte nicht geschrieben werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>%n Datei wurde ausgelassen: Unter ihrem gespeicherten Namen wäre sie außerhalb des Fallordners geschrieben worden.</numerusform>
            <numerusform>%n Dateien wurden ausgelassen: Unter ihren gespeicherten Namen wären sie außerhalb des Fallordners geschrieben worden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Z-Messung</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>Endbild</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  STARTPUNKT setzen</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>Es wurde kein Messgerät gefunden.
Schließen Sie Ihr Messgerät an und starten Sie das Corvane-Industriemodul neu,
um XYZ-Messungen zu ermöglichen.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>Vom Messgerät konnte kein Wert gelesen werden.
Prüfen Sie, ob es richtig angeschlossen ist, und klicken Sie auf &apos;Mit Gerät verbinden&apos;.</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>Die Höhe wurde nicht im Fall gespeichert: Ihre Wertedatei konnte nicht in den Ordner des Moduls „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Z-Messung ausblenden</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Z-Messung anzeigen</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>Einstellungen der XYZ-Datenbank</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>XYZ-Einstellungen</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Zusatzinformationen für einen neuen Fall</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>Brechungsindex:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>Start-z:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Z-Messung: Start-z:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>End-z: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Z-Messung: End-z:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Z-Messung: ab Start:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> ab Start:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  STARTPUNKT setzen</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Es gibt kein Livebild zum Aufnehmen!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  ENDPUNKT setzen</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  Neue Messung</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>Es wird auf das Messgerät gewartet: Ein Punkt kann aufgenommen werden, sobald es wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>Über Telvaro Image Viewer</translation>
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
        <translation>Neuer Fall</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-Nummer:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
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
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Erhöhter Kontrast</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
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
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>Zeichnen Sie eine Linie und geben Sie die 
zugehörige Strecke und die aktuelle Einheit ein:</translation>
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
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Optische Größe</translation>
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
        <translation>1/2,5 Zoll</translation>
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
        <translation>1/3 Zoll   </translation>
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
        <translation>1/3 Zoll    </translation>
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
        <translation>Auflösung</translation>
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
        <translation>1/3 Zoll (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 Zoll (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Hohe Geschwindigkeit</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Farbsteuerung</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Einmaliger Weißabgleich</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-Verstärkung</translation>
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
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Kategorie </translation>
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
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>Vergrößerungen bearbeiten</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Vergrößerungen:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>Fallverwaltung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Fall öffnen</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> Neuer Fall</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>Fall bearbeiten</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Fall löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>Maximale Videodauer/-größe</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>Aufnahmezeitlimit (Sekunden):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>Dateigrößenlimit (MB):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>Es wird ein Rechteck gezeichnet. Wählen Sie Breite und Höhe:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Breite (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Höhe (mm):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Farbsteuerung</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Einmaliger Weißabgleich</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-Verstärkung</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-Verstärkung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
</TS>
