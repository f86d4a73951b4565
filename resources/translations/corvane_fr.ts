<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Régler l&apos;image</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>Régler l&apos;image vidéo</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la note vocale.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Nom du médecin en capitales</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Signature du médecin</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>Morphologie</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Résumé de l&apos;examen</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Numéro d&apos;identification</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnèse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation># Capillaires / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation># Capillaires (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>Anses dilatées</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>Capillaire géant (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>Capillaire géant</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>Diamètre max.  (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Résumé de l&apos;examen</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>Chaque doigt doit comporter au moins 1 capillaire</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>Au moins un capillaire géant doit être présent</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>Un capillaire géant ne peut pas mesurer moins de 50um</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>Calculé sur le doigt </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>Indice CSURI = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Modifier le cas</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numéro d&apos;identification&#xa0;:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnèse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Préférences de la base de données capillaires</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Préférences capillaires</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Chemin de la base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Informations supplémentaires pour un nouveau cas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l&apos;examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Vous ne pouvez pas supprimer le dernier examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Voulez-vous vraiment supprimer l&apos;examen actuel</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Impossible de supprimer l&apos;examen.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>L&apos;examen actuel est signé,
 l&apos;image ne sera donc pas enregistrée dans la base de données.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Arrêter le suivi</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>Résumé de l&apos;examen</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>Impossible de lire le résumé enregistré de cet examen. Il est affiché en lecture seule et conservé sans modification.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nouvel examen</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Le nouvel examen n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>Le doigt %1 n&apos;est pas mis en suivi&#xa0;: la base de données des cas n&apos;a pas pu l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>Le doigt %1 est toujours en suivi&#xa0;: la base de données des cas n&apos;a pas pu enregistrer la modification.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>Ce résumé n&apos;a pas été enregistré&#xa0;: %1. La base de données des cas n&apos;a pas pu l&apos;accepter.

%2

Le résumé de cet examen affiche de nouveau les valeurs saisies à son ouverture et les enregistre à la fermeture de sa fenêtre. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>L&apos;examen actuel est signé, il ne peut donc pas être modifié.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>L&apos;enregistrement auquel il correspond ne se trouve pas dans le dossier de la base de données des cas.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>les notes de l&apos;examen</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>doigt %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Créer le rapport d&apos;examen</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nouvel examen</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l&apos;examen</translation>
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
        <translation>Résumé de l&apos;examen</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste amélioré</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>Le périphérique portable n&apos;est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>Exporter le dossier du cas</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Il n&apos;y a aucun fichier à exporter</translation>
    </message>
    <message>
        <source> files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>Impossible d&apos;exporter le cas.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>Enregistrements qui n&apos;ont pas pu être copiés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Le cas a été exporté vers l&apos;emplacement actuel&#xa0;: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>L&apos;exportation d&apos;un examen peut prendre plusieurs minutes.
Nombre de fichiers à écrire&#xa0;: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>Le cas n&apos;a été exporté qu&apos;en partie vers&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>%n fichier écrit.</numerusform>
            <numerusform>%n fichiers écrits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>Cliquez ici pour insérer une image</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>&amp;Ouvrir une fenêtre de comparaison</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>&amp;Enregistrer la fenêtre de comparaison</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>L&apos;image de référence n&apos;a pas le même format que l&apos;image en direct&#xa0;! 
L&apos;image de référence sera mise à l&apos;échelle. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>Comparaison en direct (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà dans le dossier actuel. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>Il n&apos;y a pas encore d&apos;image de référence à enregistrer.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>&amp;Vider la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>&amp;4 images</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>&amp;2 images</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>&amp;1 image</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>Le fichier à copier n&apos;existe plus&#xa0;: il a été supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>Le fichier à copier n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Sauvegarde du fichier de base de données</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Échec de la copie&#xa0;: aucun emplacement d&apos;exportation n&apos;a été sélectionné.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>a été exporté vers</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>n&apos;a pas pu être exporté vers</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>Cliquez ici pour ajouter le logo</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>Cliquez ici pour ajouter le titre </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>et le sous-titre</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Images (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Saisissez un nom pour le modèle.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Suppression d&apos;un modèle</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Voulez-vous vraiment supprimer le modèle actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Dossier des rapports</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>Résultats de mesure</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Grandeur physique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Seules les %1 premières lignes sont affichées.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>La suite des commentaires est omise.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>Le logo «&#xa0;%1&#xa0;» ne peut pas être lu. %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>La première page est trop grande pour tenir sur une seule page et sera divisée en %n page.</numerusform>
            <numerusform>La première page est trop grande pour tenir sur une seule page et sera divisée en %n pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Suivi effectué</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>Cliquez sur une image pour l’insérer dans le rapport</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>Nom du médecin en capitales</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>Signature du médecin</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>Nombre maximal de vues atteint</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Numéro d&apos;identification</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnèse</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>Antécédents héréditaires</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Type de peau</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>Maladies cutanées antérieures</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Modifier le cas</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>Supprimer le cas</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>Le cas contient des examens signés. Les supprimer également définitivement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Impossible de lire l&apos;image.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l&apos;examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Vous ne pouvez pas supprimer le dernier examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Voulez-vous vraiment supprimer l&apos;examen actuel</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>L&apos;examen actuel est signé,
 l&apos;image ne sera donc pas enregistrée dans la base de données.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Exérèse chirurgicale</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Retirer le marqueur</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L&apos;examen actuel est signé,
 il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Supprimer la vue</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> Voulez-vous vraiment supprimer définitivement la vue sélectionnée et tout son contenu&#xa0;?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>Ouvrir le(s) fichier(s)</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Images (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Impossible de lire l&apos;image.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Aucun périphérique trouvé</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>Périphérique d&apos;image</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>Sélectionnez le périphérique d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> Nombre maximal de vues atteint. Pour ajouter des vues, supprimez des vues déjà prises.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>Impossible de supprimer la vue&#xa0;; elle est conservée, avec ses images et ses grains de beauté. La base de données des cas n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été enregistrée dans la vue&#xa0;; la vue reste telle qu&apos;elle était. La base de données des cas n&apos;a pas pu l&apos;accepter.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>La vue n&apos;a pas été pivotée&#xa0;; elle reste telle qu&apos;elle était. La base de données des cas n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>La base de données des cas n&apos;a pas pu accepter ces images&#xa0;:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nouvel examen</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>Le nouvel examen n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Impossible de supprimer l&apos;examen.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>Le marqueur du grain de beauté n&apos;a pas été modifié&#xa0;; il reste tel qu&apos;il était. La base de données des cas n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>L&apos;image de l&apos;appareil n&apos;a pas été enregistrée&#xa0;: la base de données des cas n&apos;a pas pu l&apos;accepter. Elle est conservée et sera enregistrée dans cet examen lorsque l&apos;appareil se reconnectera, que l&apos;image suivante arrivera ou que l&apos;examen sera rouvert.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>L&apos;image de l&apos;appareil n&apos;a pas été enregistrée&#xa0;: la base de données des cas n&apos;a pas pu l&apos;accepter, et elle n&apos;a pas pu être conservée non plus. Elle se trouve toujours sur l&apos;appareil&#xa0;: dès qu&apos;il y aura de la place, copiez-la depuis l&apos;appareil avec «&#xa0;Importer des images externes&#xa0;».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>Les images de l&apos;appareil conservées pour cet examen ne peuvent pas être enregistrées&#xa0;: l&apos;examen est signé. Elles se trouvent toujours sur l&apos;appareil&#xa0;: copiez-les depuis l&apos;appareil dans un autre examen avec «&#xa0;Importer des images externes&#xa0;».</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>Les images de l&apos;appareil conservées pour cet examen attendent une vue libre&#xa0;: supprimez une vue, puis rouvrez l&apos;examen.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>Les images de l&apos;appareil conservées pour cet examen n&apos;ont toujours pas pu être enregistrées. Elles restent conservées et seront enregistrées lorsque l&apos;appareil se reconnectera, que l&apos;image suivante arrivera ou que l&apos;examen sera rouvert.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>La photo de l’appareil n’a pas pu être reçue dans le dossier «&#xa0;%1&#xa0;». %2

Elle est toujours sur l’appareil.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Signer l&apos;examen</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>Les images de l&apos;appareil conservées pour l&apos;examen %1 du cas %2 n&apos;ont pas encore pu être enregistrées&#xa0;: la base de données des cas ne les a pas acceptées. Un examen signé n&apos;accepte plus d&apos;images&#xa0;: la signature les retire du programme, et elles ne restent que sur l&apos;appareil.

Signer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>Schéma de la main</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>Schéma corporel</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>une image sur %1</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>le schéma corporel de face</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>le schéma corporel de dos</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>Vue d&apos;image n° %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>doigt %1 du schéma de la main</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>un autre grain de beauté sur %1</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>un grain de beauté sur %1</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>Anamnèse&#xa0;:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>Antécédents héréditaires&#xa0;:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>Type de peau&#xa0;:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>Maladies cutanées antérieures&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Actions&#xa0;:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Nom en capitales&#xa0;:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>Vue d&apos;image n°</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>Schéma corporel de face</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>Schéma corporel de dos</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>Schéma de la main</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>La vue enregistrée n&apos;est pas une image.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>Exérèse chirurgicale</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>Retirer le marqueur</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>Importer des images externes</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>Choisir la caméra</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>Créer le rapport d&apos;examen</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l&apos;examen</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>Déplacer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>Caméra connectée</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Zoom sur une zone</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numéro d&apos;identification&#xa0;:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>Anamnèse</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>Antécédents médicaux</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>Examen clinique</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>Maladies cutanées antérieures</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>Le patient accepte l&apos;enregistrement des images capturées</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Capillaroscopie Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Chemin de la base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>Organes génitaux</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Informations supplémentaires pour un nouveau cas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Signer l&apos;examen</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Voulez-vous vraiment signer et verrouiller l&apos;examen&#xa0;?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Nom du médecin en capitales</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Mots-clés</translation>
    </message>
</context>
<context>
    <name>FieldCaption</name>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s title followed by the colon that introduces its value.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FolderOperations</name>
    <message>
        <source>It is hidden: hidden files and folders are left as they are.</source>
        <translation>Il est masqué&#xa0;: les fichiers et dossiers masqués restent tels quels.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>Un autre disque ou dossier y est monté&#xa0;: il reste tel quel.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>Il n&apos;existe plus&#xa0;: il a été supprimé ou déplacé entre-temps.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>Il ne peut pas être lu&#xa0;: l&apos;autorisation de le lire manque.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Il n&apos;a pas pu être lu sur le disque.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>L&apos;autorisation de le supprimer manque.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Il est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>Quelque chose y a été placé entre-temps.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>Il n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>Ce n&apos;est ni un fichier, ni un dossier, ni un lien (un périphérique ou un tube, par exemple)&#xa0;: il reste tel quel.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>Ce n&apos;est ni un fichier, ni un dossier, ni un lien (un périphérique ou un tube, par exemple)&#xa0;: il n&apos;est pas copié.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>Son nom n&apos;est pas un texte valide&#xa0;: le programme ne peut pas le copier.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>Un élément de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>Un autre disque ou dossier y est monté, ou il est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>Ce n&apos;est pas un dossier sur lequel l&apos;arborescence travaille.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>Le dossier qui devait la contenir n&apos;existe plus&#xa0;: il a été supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>Un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>Le dossier n&apos;existe plus&#xa0;: il a été supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>Un lien ou le dossier d&apos;un autre utilisateur porte son nom&#xa0;: le programme n&apos;y conserve rien.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Message de Qt</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>Touche Entrée pressée dans QLineEdit&#xa0;!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>Nom de l&apos;opérateur en capitales</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>Signature de l&apos;opérateur</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>Nom du cas</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID du cas</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Date d&apos;inspection</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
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
        <translation>Nom du cas</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID du cas</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Société du cas</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Opérateur du cas</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>Modifier le cas</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>Gestionnaire de cas</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nom du cas</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ID du cas</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>Société du cas</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>Opérateur du cas</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Supprimer le cas</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nouveau cas</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Ouvrir le cas</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>Impossible d&apos;ajouter le cas.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l&apos;examen</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Vous ne pouvez pas supprimer le dernier examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Voulez-vous vraiment supprimer l&apos;examen actuel</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Nouvelle inspection</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>La nouvelle inspection n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>Impossible de supprimer l&apos;inspection.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>Elles restent dans le champ des notes et l&apos;inspection reste ouverte, à moins que vous ne les abandonniez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>«&#xa0;%1&#xa0;» est supprimé du cas, mais sa copie dans le dossier du module «&#xa0;%2&#xa0;» n&apos;a pas pu être retirée. %3

La liste montre ce que contient le cas.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 L&apos;inspection les affiche de nouveau à sa prochaine ouverture et les enregistre dès que la base de données des cas peut être écrite.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>Ces notes n&apos;ont pas pu être enregistrées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>Supprimer l&apos;inspection</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>Nom du cas&#xa0;:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>ID du cas&#xa0;:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société&#xa0;:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>Préférences de la base de données industrielle</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>Préférences industrielles</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Informations supplémentaires pour un nouveau cas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Chemin de la base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Choisir le chemin</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>Utiliser les textes conservés</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>Garder les textes enregistrés</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Décider plus tard</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>Ces textes ont été conservés quand la base de données des cas ne les a pas acceptés&#xa0;: %1.

La base de données des cas contient maintenant à leur place autre chose qu&apos;au moment où ils ont été conservés&#xa0;: elle a été modifiée depuis, par ce programme ou un autre. «&#xa0;%2&#xa0;» enregistre les textes conservés à la place de ce qui est enregistré maintenant. «&#xa0;%3&#xa0;» supprime les textes conservés. «&#xa0;%4&#xa0;» laisse les deux tels quels&#xa0;: les textes enregistrés sont affichés, et «&#xa0;%5&#xa0;» dans le menu Base de données énumère les textes conservés.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Enregistré maintenant</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservé</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>Ces textes ne sont conservés que tant que le programme fonctionne&#xa0;: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>Ces textes sont conservés jusqu&apos;à leur enregistrement, même si le programme est fermé entre-temps.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>Des textes conservés quand la base de données des cas ne les a pas acceptés ne sont pas affichés&#xa0;: %1.

%2

«&#xa0;%3&#xa0;» dans le menu Base de données les énumère, pour les copier ou les supprimer.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>n°&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (n°&#xa0;%2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>d&apos;ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>les notes de l&apos;examen %1 du cas %2</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>le résumé de l&apos;examen %1 du cas %2</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>les commentaires de «&#xa0;%1&#xa0;» dans l&apos;examen %2 du cas %3</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>les notes de l&apos;inspection %1 du cas %2</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>Vous avez choisi de décider plus tard.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>Leur examen a été signé depuis&#xa0;: rien ne peut plus y être ajouté.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>Ils ont été conservés pour une image remplacée depuis par une autre image du même nom.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>Leur cas ne figure plus dans la base de données des cas.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>Leur base de données des cas est introuvable&#xa0;: elle a été déplacée ou renommée, ou son disque est absent.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>Textes conservés</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>Ces textes ont été conservés quand la base de données des cas ne les a pas acceptés, et ne peuvent pas être affichés à l&apos;ouverture de leur examen. Copiez-les pour les garder ailleurs, ou supprimez-les&#xa0;; fermer la liste les conserve, et «&#xa0;%1&#xa0;» dans le menu Base de données les énumère de nouveau.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>Ces textes ont été conservés quand la base de données des cas ne les a pas acceptés, mais leur cas ne figure plus dans la base de données des cas «&#xa0;%1&#xa0;». Copiez-les pour les garder ailleurs, ou supprimez-les&#xa0;; fermer la liste les conserve, et «&#xa0;%2&#xa0;» dans le menu Base de données les énumère de nouveau.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>Aucun texte n&apos;est conservé&#xa0;: tout ce qui a été saisi a été enregistré dans les bases de données des cas.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>Ces textes ont été conservés quand la base de données des cas ne les a pas acceptés. La prochaine ouverture de leur examen affiche et enregistre ceux qui peuvent y retourner&#xa0;; vous pouvez ici copier ou supprimer n&apos;importe lequel d&apos;entre eux.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>Base de données des cas&#xa0;: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>Ils sont supprimés tant que le programme fonctionne, mais le fichier des textes conservés les contient encore&#xa0;: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>Supprimer %1&#xa0;? Ils ne pourront pas être récupérés.</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Grossissements</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>Archive des images</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>Fonctions des images 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>Fonctions des images 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>Résultats de mesure</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>Enregistrer l&apos;image et les résultats de mesure [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>Définir le dossier de destination</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>Afficher/masquer le dossier de destination</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Quitter Corvane</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Détecter automatiquement le périphérique</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Rechercher automatiquement le périphérique</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Résolution du périphérique</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés du périphérique</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Afficher l&apos;image en direct</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Afficher l&apos;image en direct [Espace]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparer l&apos;image</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zoom arrière [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zoom avant [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Ajuster à l&apos;écran [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Taille réelle de l&apos;image</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Taille réelle de l&apos;image [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Plein écran [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Afficher les informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exporter les résultats de mesure</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Effacer tous les éléments [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mesurer une distance</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>Ligne intelligente</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>Mesure de distance intelligente</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Angle par 3 points</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mesurer un angle par 3 points</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Angle par 2 lignes</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mesurer un angle en traçant deux lignes</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Rayon par 3 points</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mesurer un cercle par 3 points</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Rayon par rayon</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mesurer un cercle par son rayon</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longueur de courbe</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mesurer une courbe libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forme libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mesurer une surface de forme libre</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Compter des objets</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Sélectionner un élément</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Annuler le dernier élément [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rétablir le dernier élément annulé [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dessiner un rectangle</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Afficher la croix de visée</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>Afficher le réticule sur l&apos;image en direct</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Ligne d&apos;annotation</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Annotation avec ligne</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>Police &amp;&amp; couleur</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>Modifier police &amp; couleur</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>Couleur de l&apos;élément</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>Modifier la couleur de l&apos;élément</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>Afficher/masquer la base de données</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nouveau cas</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>Ouvrir le gestionnaire de cas</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Modifier les grossissements</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>Définir comme racine</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>Définir C:\ comme racine</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>Copier le dossier</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>Couper le dossier</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>Coller le dossier</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Masquer l&apos;arborescence</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Étalonner le grossissement</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>Étalonner par une distance donnée en [mm]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturer une image [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>Cartographie des couleurs</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>Cartographie des couleurs (4 niveaux)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Module capillaire</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>Module industriel</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>Module de dermatoscopie</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>Propriétés du rendu</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Modifier la taille de police</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>Capillaire</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>Capillaire</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>Transimage</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>Fenêtre de base de données</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Les données des mesures seront supprimées.
Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>Les données des mesures seront supprimées.
Voulez-vous vraiment fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Aucun matériel de capture vidéo Telvaro n&apos;a été trouvé. Veuillez sélectionner le périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Aucun matériel de capture vidéo.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Masquer l&apos;arborescence des dossiers</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Afficher l&apos;arborescence des dossiers</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>Impossible de supprimer le dossier indiqué</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Impossible de renommer le dossier.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>Un dossier portant ce nom existe déjà dans le dossier indiqué.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>Copie impossible</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>Impossible de copier le dossier indiqué.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>Impossible de copier le dossier indiqué</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Sélectionner le dossier de destination</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom numérique&#xa0;: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>Il n&apos;y a aucun fichier .txt à ouvrir. L&apos;image n&apos;est pas étalonnée.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement&#xa0;: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>Rapport d&apos;étalonnage&#xa0;: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Figer l&apos;image en direct</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Figer l&apos;image en direct [Espace]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>Image en direct</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>Image figée</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Sélectionnez un élément avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Déplacez l&apos;image avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/pixels</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>Vous devez sélectionner un grossissement.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Saisissez le grossissement</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Un grossissement portant ce nom existe déjà, choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Tracez une ligne et saisissez la distance réelle pour étalonner.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Saisissez la taille de la grille [pixels]&#xa0;:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>Ouvrir un fichier de réticule</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>Images (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>Images (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Impossible de charger l&apos;image.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>L&apos;image chargée doit avoir la même taille que l&apos;image en direct </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Il n&apos;y a aucune image en direct à capturer&#xa0;!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L&apos;examen en cours est signé,
 il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>Choisissez un dossier et un nom de fichier pour enregistrer.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les résultats de mesure.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>Saisissez un nom de fichier pour l&apos;image.

Les résultats de mesure sont aussi enregistrés dans un
fichier texte portant le même nom que l&apos;image.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>Il n&apos;y a aucune mesure à enregistrer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>Saisissez un nom de fichier pour les résultats de mesure.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>Mode d&apos;image</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>Informations de mesure</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Grandeur physique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Tracez une ligne en faisant glisser.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Tracez un cercle en marquant trois points sur son pourtour.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Tracez un cercle en faisant glisser son rayon.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Tracez un angle en faisant glisser deux lignes.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Tracez un angle en marquant trois points.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Tracez un chemin pour créer une courbe.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Tracez un chemin pour créer une surface de forme libre.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Tracez un polygone en cliquant sur ses sommets. Double-cliquez pour fermer le polygone.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Comptez les objets en cliquant dessus.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Tracez une ligne depuis l&apos;objet à annoter et saisissez l&apos;annotation.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>Cliquez à l&apos;endroit où vous voulez écrire un texte.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Tous les éléments ont été supprimés.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>Aucune image n&apos;est sélectionnée pour l&apos;impression.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>Aucune image n&apos;est sélectionnée pour l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>Chemin des fichiers temporaires</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>Corvane utilise le dossier sélectionné pour enregistrer des images temporaires&#xa0;; il est vivement recommandé de choisir un autre dossier.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>Nouveau cas   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>Gestionnaire de cas   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>Base de données de capillaroscopie Halden</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>Nouveau cas  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>Gestionnaire de cas  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>Base de données de capillaroscopie Perlan</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>Module complémentaire de base de données industrielle</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>Nouveau cas </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>Gestionnaire de cas </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>Base de données de mesures XYZ</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Veuillez faire une sauvegarde de votre base de données</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Erreur lors de la suppression du cas</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Impossible de supprimer un cas ouvert&#xa0;!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Sélectionnez la langue (redémarrage nécessaire pour appliquer les modifications)&#xa0;:</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Masquer le tableau</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>Module d&apos;inspection</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>Ouvrez d&apos;abord un module depuis le menu Base de données</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>Aucun dossier de destination n&apos;est choisi pour les images.
Voulez-vous en choisir un maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>L&apos;ancienne base de données «&#xa0;%1&#xa0;» n&apos;a pas été reprise&#xa0;: une base de données actuelle «&#xa0;%2&#xa0;» existe déjà.

L&apos;ancien fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>L&apos;ancienne base de données «&#xa0;%1&#xa0;» n&apos;a pas été reprise&#xa0;: elle n&apos;a pas pu être déchiffrée (elle est endommagée, ou elle a été chiffrée avec une autre clé).

L&apos;ancien fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>Ancienne base de données</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>Les résultats de mesure de cette image ne sont pas affichés&#xa0;: son fichier de résultats est plus grand que tout fichier de résultats écrit par le programme (plus de %1 lignes, une ligne de plus de %2 caractères, ou plus de %3 millions de caractères).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>Aucun dossier de destination n&apos;est choisi pour les enregistrements.
Voulez-vous en choisir un maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>L&apos;ancienne base de données «&#xa0;%1&#xa0;» n&apos;a pas été reprise&#xa0;: la base de données actuelle «&#xa0;%2&#xa0;» n&apos;a pas pu être écrite. %3

L&apos;ancien fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>Choisir un autre dossier pour la base de données des cas de ce module&#xa0;?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>non sélectionné</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>non étalonné</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>Le périphérique de capture est déconnecté&#xa0;: aucune image n&apos;en est venue depuis, rien n&apos;a donc été enregistré.

Rebranchez-le et choisissez-le à nouveau dans «&#xa0;Périphérique&#xa0;», «&#xa0;Périphérique d&apos;entrée&#xa0;».</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>L&apos;ancienne base de données «&#xa0;%1&#xa0;» n&apos;a pas été reprise&#xa0;: elle n&apos;a pas pu être déchiffrée dans le dossier propre au programme «&#xa0;%2&#xa0;». %3

L&apos;ancien fichier a été laissé tel quel&#xa0;; il sera repris à la prochaine ouverture.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>L&apos;image affichée appartient au cas ou à l&apos;examen affiché auparavant&#xa0;: elle n&apos;est pas enregistrée dans celui-ci. Affichez l&apos;image en direct pour prendre une image ici.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est encore en cours de collage. Arrêter le collage et fermer&#xa0;? Ce qui en a été collé jusqu&apos;ici est supprimé.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>Dossier de destination «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Choisissez un autre nom de dossier.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>Saisissez la taille de la grille [%1]&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà dans le dossier actuel. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>Les résultats de mesure ont été enregistrés sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>Voulez-vous vraiment supprimer le dossier «&#xa0;%1&#xa0;» et tout son contenu&#xa0;?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Largeur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Hauteur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>Ceux-ci restent&#xa0;:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>Une autre copie est en cours&#xa0;: collez de nouveau une fois qu&apos;elle est terminée.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Non copiés&#xa0;:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>Il a été copié en entier, mais ceux-ci restent à son ancien emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>L&apos;ancienne base de données «&#xa0;%1&#xa0;» n&apos;a pas été reprise&#xa0;: son contenu n&apos;est pas une base de données des cas.

L&apos;ancien fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- et %n autre</numerusform>
            <numerusform>- et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>Aucun enregistrement ne peut être classé dans la base de données des cas «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>La base de données des cas n&apos;a pas accepté ces textes&#xa0;:
%1

«&#xa0;%2&#xa0;» quitte le programme et les conserve&#xa0;: la prochaine ouverture de leur examen les affiche de nouveau et les enregistre dès que la base de données des cas peut être écrite. «&#xa0;%3&#xa0;» quitte le programme sans eux. «&#xa0;%4&#xa0;» reste dans le programme.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>La base de données des cas n&apos;a pas accepté ces textes, et ils ne peuvent pas non plus être conservés pour le prochain démarrage&#xa0;:
%1

%2

«&#xa0;%3&#xa0;» reste dans le programme, pour les enregistrer dès que la base de données des cas peut être écrite. «&#xa0;%4&#xa0;» quitte le programme sans eux.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>Les paramètres (disposition de la fenêtre, grossissements et leurs étalonnages, polices et couleurs) n&apos;ont pas pu être enregistrés. %1

Choisissez «&#xa0;%2&#xa0;» pour quitter sans eux, ou «&#xa0;%3&#xa0;» pour rester et choisir de nouveau «&#xa0;%4&#xa0;» dès que le dossier sera accessible en écriture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>«&#xa0;%1&#xa0;» mène par un lien à «&#xa0;%2&#xa0;», hors des dossiers que montre l&apos;arborescence&#xa0;: aucun travail sur les dossiers n&apos;y est fait.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas été déplacé&#xa0;: il n&apos;a pas pu être copié en entier. Le dossier d&apos;origine reste tel qu&apos;il était.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>Le %n fichier copié a été supprimé à nouveau.</numerusform>
            <numerusform>Les %n fichiers copiés ont été supprimés à nouveau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>Du %n fichier copié, ceux-ci restent dans «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
            <numerusform>Des %n fichiers copiés, ceux-ci restent dans «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>Le dossier «&#xa0;%1&#xa0;» n&apos;a été copié qu&apos;en partie&#xa0;: %n fichier copié dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>Le dossier «&#xa0;%1&#xa0;» n&apos;a été copié qu&apos;en partie&#xa0;: %n fichiers copiés dans «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>L&apos;enregistrement «&#xa0;%1&#xa0;» de cet examen n&apos;a pas été classé&#xa0;: le programme s&apos;est arrêté pendant l&apos;enregistrement. Il vient d&apos;être terminé, avec %n image (durée %2).

Le classer dans cet examen&#xa0;? Sinon, il reste seulement dans le dossier «&#xa0;%3&#xa0;».</numerusform>
            <numerusform>L&apos;enregistrement «&#xa0;%1&#xa0;» de cet examen n&apos;a pas été classé&#xa0;: le programme s&apos;est arrêté pendant l&apos;enregistrement. Il vient d&apos;être terminé, avec %n images (durée %2).

Le classer dans cet examen&#xa0;? Sinon, il reste seulement dans le dossier «&#xa0;%3&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>Étalonnage inutilisable dans le fichier de résultats</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>Ces textes ne peuvent pas être supprimés&#xa0;: %1

Ils restent conservés&#xa0;: la prochaine ouverture de leur examen les affiche de nouveau et les enregistre dès que la base de données des cas peut être écrite, et «&#xa0;%2&#xa0;» dans le menu Base de données les énumère, pour les supprimer là.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titre&#xa0;: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Résolution&#xa0;: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Périphérique&#xa0;: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Grossissement&#xa0;: 	 Aucun grossissement</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Grossissement&#xa0;: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>Les données des mesures seront supprimées.
Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>Rien n&apos;a été enregistré dans le cas&#xa0;: la base de données des cas n&apos;a pas pu accepter «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>L&apos;image enregistrée auparavant sous ce nom est conservée, avec ses résultats.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé du cas&#xa0;: il y est toujours enregistré.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>&#xa0;», «&#xa0;</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>Les images du cas ouvert ne sont pas affichées dans la liste.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>Ces commentaires n&apos;ont pas été enregistrés&#xa0;: %1. La base de données des cas n&apos;a pas pu les accepter.

%2

%3 L&apos;éditeur de commentaires les affiche de nouveau&#xa0;; son OK les enregistre dès que la base de données des cas peut être écrite.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>Exporter le cas</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>Nouvelle inspection</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>Le dossier du module «&#xa0;%1&#xa0;» ne peut pas les contenir.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>Ajouter un cas</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nouveau cas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Tous les champs sont obligatoires</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» ne peut pas être lue. %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>La base de données des cas «&#xa0;%1&#xa0;» ne peut être ni ouverte ni créée. Vérifiez que son répertoire existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>La base de données des cas «&#xa0;%1&#xa0;» ne peut pas être lue avec la clé de la base de données&#xa0;: elle a été créée avec une autre clé, ou ce n&apos;est pas une base de données des cas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une base de données des cas.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>La base de données des cas «&#xa0;%1&#xa0;» est endommagée&#xa0;: une partie de son contenu ne peut pas être lue. Restaurez-la à partir d&apos;une copie de sauvegarde (dans le répertoire «&#xa0;backup&#xa0;» à côté d&apos;elle).</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Impossible d&apos;ouvrir la base de données</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Impossible de créer la base de données</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Impossible d&apos;exporter la base de données</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Impossible de détacher la base de données</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Numéro d&apos;identification</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>Base de données endommagée</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>Plus rien n&apos;y est enregistré, afin qu&apos;elle reste telle quelle.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>Base de données en lecture seule</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>La base de données des cas «&#xa0;%1&#xa0;» se trouve sur un disque ou dans un dossier où l&apos;on ne peut pas écrire (lecture seule). Ses cas peuvent être consultés, mais rien ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>La base de données «&#xa0;%1&#xa0;» n&apos;a pas pu être convertie en base de données actuelle «&#xa0;%2&#xa0;». %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>La base de données des cas «&#xa0;%1&#xa0;» n&apos;a pas pu être mise à jour pour cette version du programme. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>Vous devez sélectionner un cas existant ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>Vous devez sélectionner un cas existant.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>Vous devez sélectionner un cas.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Supprimer le cas</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> Voulez-vous vraiment supprimer définitivement le cas sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Tous les champs sont obligatoires</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>Impossible d&apos;ajouter le patient.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Numéro d&apos;identification</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>Cas non enregistré</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>Le nouveau cas n&apos;a pas été enregistré dans la base de données des cas «&#xa0;%1&#xa0;». %2

Ce que vous avez saisi se trouve toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>Les modifications de ce cas n&apos;ont pas été enregistrées dans la base de données des cas «&#xa0;%1&#xa0;». %2

La liste montre le cas tel qu&apos;il est enregistré&#xa0;; ce que vous avez saisi se trouve toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>Le cas n&apos;a pas pu être supprimé&#xa0;: il est toujours enregistré dans la base de données des cas «&#xa0;%1&#xa0;».

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>Le fichier PDF «&#xa0;%1&#xa0;» n&apos;a pas été enregistré. %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>Le fichier existant de ce nom a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>Ouvrir le fichier texte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Supprimer le(s) fichier(s)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Voulez-vous vraiment supprimer définitivement le(s) fichier(s) sélectionné(s)&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être collé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être renommé.</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L&apos;examen en cours est signé,
 il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Écrire des commentaires</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>La lecture du fichier n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>Son en-tête annonce %1 × %2 pixels (%3 mégapixels)&#xa0;; les images jusqu&apos;à %4 mégapixels sont ouvertes.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>Le fichier est vide ou endommagé, ou il ne contient pas d&apos;image.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Préférences de Corvane</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur de trait</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Masquer les messages de suppression</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>Masquer les fichiers .txt</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Couleur des motifs superposés&#xa0;:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Catégories de comptage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Fonctions activées de Corvane</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Aucun périphérique approprié n&apos;a été identifié</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Mesure Vardo</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>Capillaroscopie Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>Capillaroscopie Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>Capillaroscopie Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Inspection Orlen</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow analogique</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Caméra Sable</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>Capillaroscopie</translation>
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
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Fermer sans enregistrer</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Durée&#xa0;: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Taille du fichier&#xa0;: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Taille du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>L&apos;enregistrement s&apos;est arrêté prématurément. %1

Ce qui a été enregistré jusque-là est conservé (durée %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>Impossible d&apos;enregistrer la vidéo. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>Résolution&#xa0;: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>Résolution&#xa0;: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>Résolution&#xa0;: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>Durée&#xa0;: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>Taille du fichier&#xa0;: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>La bibliothèque vidéo (FFmpeg) nécessaire aux enregistrements n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>Le format d&apos;image de l&apos;appareil ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>Le périphérique portable a été déconnecté.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>Le fichier a atteint la taille maximale que son disque ou le système autorise pour un fichier.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>Aucun grossissement</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>Nom de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Périphérique&#xa0;: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Grossissement&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>Grandeur physique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Texte de l&apos;annotation</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Saisissez le texte de l&apos;annotation&#xa0;: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>Faire pivoter la règle</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>Faire pivoter la règle&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Erreur à l&apos;ouverture de la base de données</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Erreur à la fermeture de la base de données</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossible de démarrer la transaction</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossible de valider la transaction</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossible d&apos;annuler la transaction</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>Sélectionnez la langue&#xa0;:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  Initialisation de la fenêtre principale...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  Construction de l&apos;application...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  Lecture des paramètres...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  Génération de l&apos;arborescence des fichiers...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  Construction de l&apos;interface graphique...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>Le disque ou le dossier qui la contient n&apos;accepte pas l&apos;écriture (lecture seule).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>Le disque qui la contient est plein.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Elle est endommagée.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>Elle n&apos;a pas pu être écrite sur le disque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit. %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>Elle n&apos;est plus là&#xa0;: elle a été déplacée ou supprimée pendant qu&apos;elle était ouverte.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>Un autre fichier a pris sa place pendant qu&apos;elle était ouverte (une sauvegarde restaurée ou un outil de synchronisation, par exemple). Ouvrez à nouveau le module pour travailler avec le fichier qui s&apos;y trouve maintenant.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>Le dossier qui devait la contenir n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà enregistré dans cet examen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>«&#xa0;%1&#xa0;» est déjà enregistré dans cet examen (%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>Un examen ne contient qu&apos;un seul fichier par nom&#xa0;: choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Écrivez vos commentaires ici.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>Écrire des commentaires</translation>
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
        <translation>Enregistrer une vidéo</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>Signer l&apos;examen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>L&apos;examen n&apos;a pas été signé&#xa0;: la base de données des cas n&apos;a pas pu enregistrer %1 et sa signature.

%2

Les notes restent telles que saisies. %3 Signez de nouveau dès que la base de données des cas peut être écrite.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>L&apos;examen n&apos;a pas été signé&#xa0;: la base de données des cas n&apos;a pas pu enregistrer d&apos;abord %1.

%2

Le résumé de cet examen affiche de nouveau les valeurs saisies à sa prochaine ouverture. %3 Signez de nouveau dès que la base de données des cas peut être écrite.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>Ces notes n&apos;ont pas été enregistrées&#xa0;: %1. La base de données des cas n&apos;a pas pu les accepter.

%2

%3 L&apos;examen les affiche de nouveau et les enregistre, à son ouverture ou à une modification de ses notes, dès que la base de données des cas peut être écrite.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>abandonné</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>Fonctions de mesure</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>Fonctions des fichiers</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>Fonctions d&apos;édition</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>Fonctions de base de données</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>Saisissez le mot de passe pour déverrouiller&#xa0;:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>Protéger par mot de passe</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>Impossible d&apos;écrire %n fichier.</numerusform>
            <numerusform>Impossible d&apos;écrire %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>%n fichier a été omis&#xa0;: sous son nom enregistré, il aurait été écrit hors du dossier du cas.</numerusform>
            <numerusform>%n fichiers ont été omis&#xa0;: sous leurs noms enregistrés, ils auraient été écrits hors du dossier du cas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Mesure Z</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Image de début</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>Image de fin</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Définir le point de DÉBUT</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Se connecter au périphérique</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>Aucun instrument de mesure n&apos;a été trouvé.
Connectez votre instrument et redémarrez le module industriel Corvane
pour activer les mesures XYZ.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>Aucune valeur n&apos;a pu être lue depuis l&apos;instrument de mesure.
Vérifiez qu&apos;il est correctement connecté et cliquez sur &apos;Se connecter au périphérique&apos;.</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>La hauteur n&apos;a pas été enregistrée dans le cas&#xa0;: son fichier de valeurs n&apos;a pas pu être écrit dans le dossier du module «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Masquer la mesure Z</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Afficher la mesure Z</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>Préférences de la base de données XYZ</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>Préférences XYZ</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>Informations supplémentaires pour un nouveau cas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Chemin de la base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Choisir le chemin</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>Indice de réfraction&#xa0;:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>z de début&#xa0;:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Mesure Z&#xa0;: z de début&#xa0;:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>z de fin&#xa0;: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Mesure Z&#xa0;: z de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Mesure Z&#xa0;: depuis le début&#xa0;:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> depuis le début&#xa0;:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Se connecter au périphérique</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  Définir le point de DÉBUT</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Il n&apos;y a aucune image en direct à capturer&#xa0;!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  Définir le point de FIN</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  Nouvelle mesure</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>En attente de l&apos;instrument&#xa0;: un point pourra être pris dès qu&apos;il répondra de nouveau.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>À propos de Telvaro Image Viewer</translation>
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
        <translation>Nouveau cas</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numéro d&apos;identification&#xa0;:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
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
        <translation>Manipulation de l&apos;image</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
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
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste amélioré</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulation de l&apos;image</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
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
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>Tracez une ligne et saisissez la distance 
correspondante et l’unité actuelle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Format de la caméra</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Taille optique</translation>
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
        <translation>1/2,5 pouce</translation>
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
        <translation>1/3 pouce   </translation>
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
        <translation>1/3 pouce    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>Format de la caméra</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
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
        <translation>1/3 pouce (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 pouce (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>Vitesse d&apos;images</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Vitesse élevée</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance des blancs ponctuelle</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Gain B</translation>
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
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Catégorie </translation>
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
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>Modifier les grossissements</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Grossissements&#xa0;:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>Gestionnaire de cas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Ouvrir le cas</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> Nouveau cas</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>Modifier le cas</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Supprimer le cas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>Durée/taille maximale de la vidéo</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>Durée maximale d&apos;enregistrement (secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>Taille maximale du fichier (Mo)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>Un rectangle sera tracé. Choisissez la largeur et la hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Largeur (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Hauteur (mm)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance des blancs ponctuelle</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Gain V</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Gain B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
</TS>
