<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationIdentity</name>
    <message>
        <source>Velorim System</source>
        <extracomment>The program&apos;s name, the title of its messages and windows: keep &quot;Velorim&quot;.</extracomment>
        <translation>Velorim System</translation>
    </message>
</context>
<context>
    <name>CalcMessages</name>
    <message>
        <source>The favorite club MOI must be greater than &apos;0&apos;.</source>
        <translation>Das MOI des Referenzschlägers muss größer als &apos;0&apos; sein.</translation>
    </message>
    <message>
        <source>Parameter Input Error!</source>
        <translation>Fehler bei der Parametereingabe!</translation>
    </message>
    <message>
        <source>The Clubs(%1) weight port input is incorrect.<byte value="xd"/>
It must be equal to &apos;0&apos; and not larger than club length - 5 inches.</source>
        <extracomment>%1 is the row number. The line break (<byte value="xd"/>
) splits the message into two lines.</extracomment>
        <translation>Die Eingabe des Gewichtsports von Schläger(%1) ist falsch.<byte value="xd"/>
Er muss mindestens &apos;0&apos; sein und darf nicht größer als Schlägerlänge - 5 Inch sein.</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Club %1</source>
        <extracomment>The label under a club&apos;s line on the chart; %1 is the club&apos;s number as typed.</extracomment>
        <translation>Schläger %1</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Club No.</source>
        <translation>Schläger-Nr.</translation>
    </message>
    <message>
        <source>Club MOI (kg-cm^2)</source>
        <translation>Schläger-MOI (kg-cm^2)</translation>
    </message>
    <message>
        <source>Club Length (inch)</source>
        <translation>Schlägerlänge (inch)</translation>
    </message>
    <message>
        <source>Weight Port (inch)</source>
        <translation>Gewichtsport (inch)</translation>
    </message>
    <message>
        <source>Grams (+/-)</source>
        <translation>Gramm (+/-)</translation>
    </message>
    <message>
        <source>Club MOI Headless (kg-cm^2)</source>
        <translation>MOI ohne Kopf (kg-cm^2)</translation>
    </message>
    <message>
        <source>HSD (inch)</source>
        <translation>HSD (inch)</translation>
    </message>
    <message>
        <source>HTS (inch)</source>
        <translation>HTS (inch)</translation>
    </message>
    <message>
        <source>Head Weight (gram)</source>
        <translation>Kopfgewicht (Gramm)</translation>
    </message>
    <message>
        <source>Tip Trim (inch)</source>
        <translation>Tip-Kürzung (inch)</translation>
    </message>
    <message>
        <source>Adjusted MOI (kg-cm^2)</source>
        <translation>MOI angepasst (kg-cm^2)</translation>
    </message>
    <message>
        <source>Length+/- (inch)</source>
        <translation>Länge+/- (inch)</translation>
    </message>
    <message>
        <source>Errors (%)</source>
        <translation>Abweichung (%)</translation>
    </message>
    <message>
        <source>Butt Trim (inch)</source>
        <translation>Butt-Kürzung (inch)</translation>
    </message>
    <message>
        <source>Balance Point     (inch)</source>
        <translation>Balancepunkt     (inch)</translation>
    </message>
    <message>
        <source>Club Weight (gram)</source>
        <translation>Schlägergewicht (Gramm)</translation>
    </message>
    <message>
        <source>Gram+/-</source>
        <translation>Gramm+/-</translation>
    </message>
    <message>
        <source>Swing Weight</source>
        <translation>Schwunggewicht</translation>
    </message>
    <message>
        <source>COP     (grip end)</source>
        <translation>COP     (Griffende)</translation>
    </message>
    <message>
        <source>COP     (sole end)</source>
        <translation>COP     (Sohle)</translation>
    </message>
</context>
<context>
    <name>ComponentMatching</name>
    <message>
        <source>Out Of Range</source>
        <translation>Nicht im Bereich</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Mass Adjustment Datas</source>
        <translation>Daten zur Gewichtsanpassung</translation>
    </message>
    <message>
        <source>Trim Adjustment Datas</source>
        <translation>Daten zur Längenanpassung</translation>
    </message>
    <message>
        <source>BP MOI</source>
        <translation>BP-MOI</translation>
    </message>
    <message>
        <source>BP MOI Datas</source>
        <translation>BP-MOI-Daten</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Weight&apos;, continue?</source>
        <translation>Damit werden alle Daten von &apos;MOI-Matching nach Gewicht&apos; gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Length&apos;, continue?</source>
        <translation>Damit werden alle Daten von &apos;MOI-Matching nach Länge&apos; gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;Swing Weight Calculation&apos;, continue?</source>
        <translation>Damit werden alle Daten von &apos;Schwunggewicht-Berechnung&apos; gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; has changes that are not saved. Save them?</source>
        <extracomment>%1 is the sheet&apos;s tab caption, %2 its file name.</extracomment>
        <translation>Das Blatt &apos;%1&apos; hat ungespeicherte Änderungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; (%2) has changes that are not saved. Save them?</source>
        <translation>Das Blatt &apos;%1&apos; (%2) hat ungespeicherte Änderungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>The file type is not correct!</source>
        <translation>Der Dateityp ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The file type is not support!</source>
        <translation>Der Dateityp wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>Velorim worksheets</source>
        <translation>Velorim-Arbeitsblätter</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>sie ist eine Pipe (FIFO), keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file is larger than the system allows here (the disk may be full)</source>
        <translation>die Datei ist größer, als das System hier erlaubt (vielleicht ist der Datenträger voll)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Links bilden eine Schleife</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>ihr Name ist zu lang</translation>
    </message>
    <message>
        <source>another save of the same file is under way</source>
        <translation>dieselbe Datei wird gerade schon gespeichert</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any sheet holds</source>
        <translation>sie ist größer als %1 MB, mehr als jedes Blatt enthält</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>its name cannot be used</source>
        <translation>ihr Name ist nicht verwendbar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it was refused (&quot;it is a pipe (FIFO), not a regular file&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files (permission denied), and a save writes its new content beside the file first</source>
        <extracomment>%1 is the folder that holds the file being saved.</extracomment>
        <translation>der Ordner %1 erlaubt keine neuen Dateien (Zugriff verweigert), und beim Speichern wird der neue Inhalt zuerst neben die Datei geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path where a folder should be.</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <extracomment>%1 is a folder, %2 why it could not be made (&quot;permission denied&quot;).</extracomment>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is not text</source>
        <translation>sie ist kein Text</translation>
    </message>
    <message>
        <source>its line %1 opens a section without closing it</source>
        <translation>ihre Zeile %1 öffnet einen Abschnitt, ohne ihn zu schließen</translation>
    </message>
    <message>
        <source>its line %1 is neither a section, a setting nor a comment</source>
        <translation>ihre Zeile %1 ist weder Abschnitt noch Einstellung noch Kommentar</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>The Club Length must be between 25 to 50 inches.</source>
        <translation>Die Schlägerlänge muss zwischen 25 und 50 Inch liegen.</translation>
    </message>
    <message>
        <source>The maximun is 50 inches.</source>
        <translation>Das Maximum ist 50 Inch.</translation>
    </message>
    <message>
        <source>The Shafting depth must be between 0.5 to 5 inches.</source>
        <translation>Die Einstecktiefe muss zwischen 0.5 und 5 Inch liegen.</translation>
    </message>
    <message>
        <source>The Hosel To Sole length must be between 2 to 8 inches.</source>
        <translation>Die Länge Hosel bis Sohle muss zwischen 2 und 8 Inch liegen.</translation>
    </message>
    <message>
        <source>The Head Weight must be between 200 to 500 grams.</source>
        <translation>Das Kopfgewicht muss zwischen 200 und 500 Gramm liegen.</translation>
    </message>
    <message>
        <source>The Length +/- must be between -10 to 10 inches.</source>
        <translation>Länge +/- muss zwischen -10 und 10 Inch liegen.</translation>
    </message>
    <message>
        <source>The Club Length must be between 35 to 50 inches.</source>
        <translation>Die Schlägerlänge muss zwischen 35 und 50 Inch liegen.</translation>
    </message>
    <message>
        <source>The Balance Point must be between 25 to 40 inches.</source>
        <translation>Der Balancepunkt muss zwischen 25 und 40 Inch liegen.</translation>
    </message>
    <message>
        <source>The Club Weight must be between 200 to 500 grams.</source>
        <translation>Das Schlägergewicht muss zwischen 200 und 500 Gramm liegen.</translation>
    </message>
    <message>
        <source>The Headless MOI must be greater than &apos;0&apos;.</source>
        <translation>Das MOI ohne Kopf muss größer als &apos;0&apos; sein.</translation>
    </message>
    <message>
        <source>&gt;  0</source>
        <translation>&gt;  0</translation>
    </message>
    <message>
        <source>Shaft length must be between 30 to 50 inches.</source>
        <translation>Die Schaftlänge muss zwischen 30 und 50 Inch liegen.</translation>
    </message>
    <message>
        <source>Between 30 to 50 inches</source>
        <translation>Zwischen 30 und 50 Inch</translation>
    </message>
    <message>
        <source>The Shaft Tip length must be between 1 to 3 inches.</source>
        <translation>Die Tip-Länge des Schafts muss zwischen 1 und 3 Inch liegen.</translation>
    </message>
    <message>
        <source>Between 1 to 3 inches</source>
        <translation>Zwischen 1 und 3 Inch</translation>
    </message>
    <message>
        <source>The Shaft tip weight length must be between 1 to 5 grams.</source>
        <translation>Das Tip-Gewicht des Schafts muss zwischen 1 und 5 Gramm liegen.</translation>
    </message>
    <message>
        <source>Between 1 to 5 grams</source>
        <translation>Zwischen 1 und 5 Gramm</translation>
    </message>
    <message>
        <source>Club Length:</source>
        <translation>Schlägerlänge:</translation>
    </message>
    <message>
        <source>Between 25 to 50 inches</source>
        <translation>Zwischen 25 und 50 Inch</translation>
    </message>
    <message>
        <source>And &lt; Club Length.</source>
        <translation>Und &lt; Schlägerlänge.</translation>
    </message>
    <message>
        <source>Shafting depth:</source>
        <translation>Einstecktiefe:</translation>
    </message>
    <message>
        <source>Between 0.5 to 5 inches</source>
        <translation>Zwischen 0.5 und 5 Inch</translation>
    </message>
    <message>
        <source>Hosel To Sole:</source>
        <translation>Hosel bis Sohle:</translation>
    </message>
    <message>
        <source>Between 2 to 8 inches</source>
        <translation>Zwischen 2 und 8 Inch</translation>
    </message>
    <message>
        <source>Head Weight:</source>
        <translation>Kopfgewicht:</translation>
    </message>
    <message>
        <source>Between 200 to 500 grams</source>
        <translation>Zwischen 200 und 500 Gramm</translation>
    </message>
    <message>
        <source>Between 35 to 50 inches</source>
        <translation>Zwischen 35 und 50 Inch</translation>
    </message>
    <message>
        <source>Balance Point:</source>
        <translation>Balancepunkt:</translation>
    </message>
    <message>
        <source>Between 25 to 35 inches</source>
        <translation>Zwischen 25 und 35 Inch</translation>
    </message>
    <message>
        <source>Club Weight:</source>
        <translation>Schlägergewicht:</translation>
    </message>
    <message>
        <source>%1 is too large or too small. %2 takes a number from %3 to %4, or nothing.</source>
        <extracomment>%1 is what was typed, %2 the column&apos;s caption, %3 and %4 the lowest and highest number it takes.</extracomment>
        <translation>%1 ist zu groß oder zu klein. %2 nimmt eine Zahl von %3 bis %4 oder bleibt leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing; write decimals with a point (0.5).</source>
        <translation>&quot;%1&quot; ist keine Zahl. %2 nimmt eine Zahl von %3 bis %4 oder bleibt leer; Dezimalstellen mit Punkt schreiben (0.5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing.</source>
        <translation>&quot;%1&quot; ist keine Zahl. %2 nimmt eine Zahl von %3 bis %4 oder bleibt leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Favorite Club MOI takes the favourite club&apos;s MOI as one number, for example 2750 or 0.2065, with a point for decimals.</source>
        <translation>&quot;%1&quot; ist keine Zahl. Referenz-MOI nimmt das MOI des Referenzschlägers als eine Zahl, zum Beispiel 2750 oder 0.2065, mit Punkt für Dezimalstellen.</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>Schläger-MOI ohne Kopf</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Schaftlänge</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Tip-Länge</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>Tip-Gewicht</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly: the file would give it back as %2. %3 keeps every number from %4 to %5 exactly.</source>
        <extracomment>%1 is what was typed, %2 the number a saved file would give back, %3 the column&apos;s caption, %4 and %5 the lowest and highest number the file keeps exactly.</extracomment>
        <translation>%1 lässt sich nicht genau speichern: Die Datei gäbe den Wert als %2 zurück. %3 behält jede Zahl von %4 bis %5 genau.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: every whole number up to %3 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 the largest whole number the file keeps exactly.</extracomment>
        <translation>%1 lässt sich nicht genau speichern. %2 behält etwa sieben gültige Ziffern: Jede ganze Zahl bis %3 bleibt genau erhalten.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: with %3 decimals, every number up to %4 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 how many decimals it has, %4 the largest number of that many decimals the file keeps exactly.</extracomment>
        <translation>%1 lässt sich nicht genau speichern. %2 behält etwa sieben gültige Ziffern: Mit %3 Dezimalstellen bleibt jede Zahl bis %4 genau erhalten.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>Referenz-MOI</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompter</name>
    <message>
        <source>&amp;Calculate First</source>
        <translation>Erst &amp;berechnen</translation>
    </message>
    <message>
        <source>&amp;Print As It Is</source>
        <translation>So &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
</context>
<context>
    <name>PlotPage</name>
    <message>
        <source>The file is not open for writing.</source>
        <translation>Die Datei ist nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>The page layout could not be set.</source>
        <translation>Das Seitenlayout konnte nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>Die PDF-Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF page could not be finished.</source>
        <translation>Die PDF-Seite konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>PlotSeries</name>
    <message>
        <source>Club MOI</source>
        <translation>Schläger-MOI</translation>
    </message>
    <message>
        <source>Club Length</source>
        <translation>Schlägerlänge</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Gram +/-</source>
        <translation>Gramm +/-</translation>
    </message>
    <message>
        <source>Plot For Assembled Clubs</source>
        <translation>Diagramm für montierte Schläger</translation>
    </message>
    <message>
        <source>Weight Point</source>
        <translation>Gewichtsposition</translation>
    </message>
    <message>
        <source>Plot For MOI Matching By Length</source>
        <translation>Diagramm für MOI-Matching nach Länge</translation>
    </message>
    <message>
        <source>Length +/-</source>
        <translation>Länge +/-</translation>
    </message>
    <message>
        <source>Plot For Component MOI Matching</source>
        <translation>Diagramm für MOI-Matching nach Komponenten</translation>
    </message>
    <message>
        <source>Row(%1) Invalid data input!</source>
        <translation>Zeile (%1): Ungültige Dateneingabe!</translation>
    </message>
</context>
<context>
    <name>PreviewZoom</name>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Two Pages</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Three Pages</source>
        <translation>Drei Seiten</translation>
    </message>
    <message>
        <source>Four Pages</source>
        <translation>Vier Seiten</translation>
    </message>
    <message>
        <source>Six Pages</source>
        <translation>Sechs Seiten</translation>
    </message>
</context>
<context>
    <name>PrintHeader</name>
    <message>
        <source>Club Set: </source>
        <translation>Schlägersatz: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Favorite MOI: </source>
        <translation>Referenz-MOI: </translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A headless club box&apos;s name on the printed page, followed by the box&apos;s text.</extracomment>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>AppName may not be empty</source>
        <translation>AppName darf nicht leer sein</translation>
    </message>
    <message>
        <source>Section may not be empty</source>
        <translation>Abschnitt darf nicht leer sein</translation>
    </message>
    <message>
        <source>Key may not be empty</source>
        <translation>Schlüssel darf nicht leer sein</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings take</source>
        <translation>sie ist größer als 1 MB, weit mehr als Einstellungen je brauchen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. Nor could it be set aside: %3. The program goes on with its default settings and cannot keep new ones.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 why it could not be moved.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2. Sie konnte auch nicht beiseitegelegt werden: %3. Das Programm arbeitet mit den Standardeinstellungen weiter und kann keine neuen speichern.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. It has been set aside as %3, and the program goes on with its default settings.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 the new name it was moved to.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2. Sie wurde als %3 beiseitegelegt, und das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
    <message>
        <source>Registry data not a string</source>
        <translation>Registry-Daten sind keine Zeichenkette</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The program goes on with its default settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2. Das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
    <message>
        <source>Could not open registry section</source>
        <translation>Registry-Abschnitt konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not open/create registry section</source>
        <translation>Registry-Abschnitt konnte nicht geöffnet/angelegt werden</translation>
    </message>
    <message>
        <source>Could not set key value</source>
        <translation>Schlüsselwert konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>another copy of the program kept its lock file %1 too long</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>eine andere Instanz des Programms hielt ihre Sperrdatei %1 zu lange</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files, and a change of the settings makes its lock file there</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>der Ordner %1 erlaubt keine neuen Dateien, und eine Änderung der Einstellungen legt dort ihre Sperrdatei an</translation>
    </message>
    <message>
        <source>its lock file %1 could not be made</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>ihre Sperrdatei %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>ihre Sperrdatei %1 ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>SheetCalculation</name>
    <message>
        <source>The club matched.</source>
        <translation>Der Schläger wurde abgestimmt.</translation>
    </message>
    <message>
        <source>No club matched: no row has every value the calculation needs.</source>
        <translation>Kein Schläger abgestimmt: Keine Zeile hat alle Werte, die die Berechnung braucht.</translation>
    </message>
    <message>
        <source>No club matched: no length change within 8 inches reaches the favorite MOI.</source>
        <translation>Kein Schläger abgestimmt: Keine Längenänderung innerhalb von 8 Inch erreicht das Referenz-MOI.</translation>
    </message>
    <message>
        <source>No club matched: the weight port of every club was refused.</source>
        <translation>Kein Schläger abgestimmt: Der Gewichtsport jedes Schlägers wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Nothing calculated: %1</source>
        <translation>Nichts berechnet: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a club whose Club No. cell is empty; %1 is its row number.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between two clubs in a list of clubs.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of the line that says what a calculation did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends the line that says what a calculation did.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>1 swing weight is out of range: %1</source>
        <translation>1 Schwunggewicht liegt nicht im Bereich: %1</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be re-checked.</source>
        <translation>Wegen eines Eingabefehlers abgebrochen: Der Schläger konnte nicht neu geprüft werden.</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be matched.</source>
        <translation>Wegen eines Eingabefehlers abgebrochen: Der Schläger konnte nicht abgestimmt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error before every club was re-checked: %1 of %n clubs match with their Length +/-.</source>
        <translation>
            <numerusform>Wegen eines Eingabefehlers abgebrochen, bevor jeder Schläger neu geprüft war: %1 von %n Schläger ist mit seiner Länge +/- abgestimmt.</numerusform>
            <numerusform>Wegen eines Eingabefehlers abgebrochen, bevor jeder Schläger neu geprüft war: %1 von %n Schlägern sind mit ihrer Länge +/- abgestimmt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error: %1 of %n clubs matched before it.</source>
        <translation>
            <numerusform>Wegen eines Eingabefehlers abgebrochen: %1 von %n Schläger war bis dahin abgestimmt.</numerusform>
            <numerusform>Wegen eines Eingabefehlers abgebrochen: %1 von %n Schlägern waren bis dahin abgestimmt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The club matches with its Length +/-.</source>
        <translation>Der Schläger ist mit seiner Länge +/- abgestimmt.</translation>
    </message>
    <message>
        <source>The club does not match with its Length +/-.</source>
        <translation>Der Schläger ist mit seiner Länge +/- nicht abgestimmt.</translation>
    </message>
    <message>
        <source>The club could not be matched.</source>
        <translation>Der Schläger konnte nicht abgestimmt werden.</translation>
    </message>
    <message>
        <source>The club matched; its swing weight is out of range.</source>
        <translation>Der Schläger wurde abgestimmt; sein Schwunggewicht liegt nicht im Bereich.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs match with their Length +/-</source>
        <translation>
            <numerusform>%1 von %n Schläger mit seiner Länge +/- abgestimmt</numerusform>
            <numerusform>%1 von %n Schlägern mit ihrer Länge +/- abgestimmt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs matched</source>
        <translation>
            <numerusform>%1 von %n Schläger abgestimmt</numerusform>
            <numerusform>%1 von %n Schlägern abgestimmt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not match: %1</source>
        <translation>
            <numerusform>%n ist nicht abgestimmt: %1</numerusform>
            <numerusform>%n sind nicht abgestimmt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be matched: %1</source>
        <translation>
            <numerusform>%n konnte nicht abgestimmt werden: %1</numerusform>
            <numerusform>%n konnten nicht abgestimmt werden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends a long list of clubs: %1 is the clubs named, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing weights are out of range: %1</source>
        <extracomment>%n is at least 2; %1 lists the clubs.</extracomment>
        <translation>
            <numerusform>%n Schwunggewicht liegt nicht im Bereich: %1</numerusform>
            <numerusform>%n Schwunggewichte liegen nicht im Bereich: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds more text than the file can keep (%3 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the most bytes a text may take.</extracomment>
        <translation>Die Zelle &quot;%1&quot; in Zeile %2 enthält mehr Text, als die Datei aufnehmen kann (%3 Bytes), daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The %1 box holds more text than the file can keep (%2 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 the most bytes a text may take.</extracomment>
        <translation>Das Feld %1 enthält mehr Text, als die Datei aufnehmen kann (%2 Bytes), daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 is not a number, so the sheet was not saved.</source>
        <translation>Die Zelle &quot;%1&quot; in Zeile %2 ist keine Zahl, daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds a number too large for the file, so the sheet was not saved.</source>
        <translation>Die Zelle &quot;%1&quot; in Zeile %2 enthält eine für die Datei zu große Zahl, daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The %1 box holds a number too large for the file, so the sheet was not saved.</source>
        <translation>Das Feld %1 enthält eine für die Datei zu große Zahl, daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>File Type not Supported</source>
        <translation>Dateityp nicht unterstützt</translation>
    </message>
    <message>
        <source>The Set Rows choice is not between %1 and %2, so the sheet was not saved.</source>
        <translation>Die Zeilenzahl liegt nicht zwischen %1 und %2, daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The sheet has more rows than its Set Rows choice, so the sheet was not saved.</source>
        <translation>Das Blatt hat mehr Zeilen, als seine Zeilenzahl angibt, daher wurde das Blatt nicht gespeichert.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>Referenz-MOI</translation>
    </message>
    <message>
        <source>Favorite Club</source>
        <translation>Referenzschläger</translation>
    </message>
    <message>
        <source>Club Set</source>
        <translation>Schlägersatz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>Schläger-MOI ohne Kopf</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Schaftlänge</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>Tip-Gewicht</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Tip-Länge</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <extracomment>A cell of the table: %1 is the row number, %2 the column&apos;s caption.</extracomment>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>Save anyway, with &quot;?&quot; for each character the file cannot keep? Choose No to save nothing and change the text first.</source>
        <extracomment>Follows the list of texts a save would change; Yes saves them with &quot;?&quot;, No saves nothing.</extracomment>
        <translation>Trotzdem speichern, mit &quot;?&quot; für jedes Zeichen, das die Datei nicht behalten kann? Wählen Sie Nein, um nichts zu speichern und den Text erst zu ändern.</translation>
    </message>
    <message>
        <source>The %1 box cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%2&quot; would come back as &quot;%3&quot;.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 its text as typed, %3 as the file would give it back.</extracomment>
        <translation>Das Feld %1 lässt sich nicht wie eingegeben speichern: Arbeitsblattdateien behalten nur westeuropäische Zeichen, und die Datei gäbe &quot;%2&quot; als &quot;%3&quot; zurück.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%3&quot; would come back as &quot;%4&quot;.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the text as typed, %4 as the file would give it back.</extracomment>
        <translation>Die Zelle &quot;%1&quot; in Zeile %2 lässt sich nicht wie eingegeben speichern: Arbeitsblattdateien behalten nur westeuropäische Zeichen, und die Datei gäbe &quot;%3&quot; als &quot;%4&quot; zurück.</translation>
    </message>
    <message>
        <source>These texts cannot be saved as typed: worksheet files keep only Western European characters, and each would come back changed:</source>
        <translation>Diese Texte lassen sich nicht wie eingegeben speichern: Arbeitsblattdateien behalten nur westeuropäische Zeichen, und die Datei gäbe jeden verändert zurück:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would come back as &quot;%3&quot;</source>
        <extracomment>One line of a list: %1 is where the text is (a box, or a row and column), %2 the text as typed, %3 as the file would give it back.</extracomment>
        <translation>%1: &quot;%2&quot; käme als &quot;%3&quot; zurück</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends the list of texts a save would change when it is too long to show whole.</extracomment>
        <translation>
            <numerusform>und %n weiterer Text</numerusform>
            <numerusform>und %n weitere Texte</numerusform>
        </translation>
    </message>
    <message>
        <source>Worksheet files keep only Western European characters: this text would be saved as &quot;%1&quot;.</source>
        <extracomment>The tip of a box or cell whose text holds characters a worksheet file cannot keep; %1 is the text as the file would give it back.</extracomment>
        <translation>Arbeitsblattdateien behalten nur westeuropäische Zeichen: Dieser Text würde als &quot;%1&quot; gespeichert.</translation>
    </message>
</context>
<context>
    <name>SheetKind</name>
    <message>
        <source>Assembled Club MOI</source>
        <translation>MOI montierter Schläger</translation>
    </message>
    <message>
        <source>MOI Matching by Length</source>
        <translation>MOI-Matching nach Länge</translation>
    </message>
    <message>
        <source>Component MOI Matching</source>
        <translation>MOI-Matching nach Komponenten</translation>
    </message>
</context>
<context>
    <name>SheetPrintJob</name>
    <message>
        <source>PDF File (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed, so the sheet cannot be printed.<byte value="xd"/>
Save the pages as a PDF file instead?</source>
        <translation>Es ist kein Drucker installiert, daher kann das Blatt nicht gedruckt werden.<byte value="xd"/>
Die Seiten stattdessen als PDF-Datei speichern?</translation>
    </message>
</context>
<context>
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation>Grau kursive Ergebnisse sind veraltet: Ihre Eingaben haben sich seit dem letzten Berechnen geändert.</translation>
    </message>
    <message>
        <source>The margins leave no room on the paper.</source>
        <translation>Die Ränder lassen keinen Platz auf dem Papier.</translation>
    </message>
    <message>
        <source>The margins leave too little room across the paper for the widest column of the sheet.</source>
        <translation>Die Ränder lassen in der Breite des Papiers zu wenig Platz für die breiteste Spalte des Blatts.</translation>
    </message>
    <message>
        <source>The margins leave too little room down the paper for the header and one row of the sheet.</source>
        <translation>Die Ränder lassen in der Höhe des Papiers zu wenig Platz für den Kopfbereich und eine Zeile des Blatts.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The printed page&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Nothing was printed: the first page (%1) comes after the last page (%2).</source>
        <translation>Es wurde nichts gedruckt: Die erste Seite (%1) liegt hinter der letzten Seite (%2).</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has 1 page, so there is no page %1.</source>
        <extracomment>%1 is the page asked for.</extracomment>
        <translation>Es wurde nichts gedruckt: Der Ausdruck hat 1 Seite, daher gibt es keine Seite %1.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, so there is no page %2.</source>
        <extracomment>%1 is how many pages the printout has, %2 the page asked for.</extracomment>
        <translation>Es wurde nichts gedruckt: Der Ausdruck hat %1 Seiten, daher gibt es keine Seite %2.</translation>
    </message>
    <message>
        <source>The printer does not take this paper and orientation.</source>
        <translation>Der Drucker unterstützt dieses Papier in dieser Ausrichtung nicht.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>Der Drucker hat eine neue Seite abgelehnt.</translation>
    </message>
    <message>
        <source>The printer could not finish the print.</source>
        <translation>Der Drucker konnte den Druck nicht abschließen.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Later starts of Velorim open windows of their own: %1</source>
        <extracomment>Said in the status bar when this window cannot be found by later starts.</extracomment>
        <translation>Spätere Starts von Velorim öffnen eigene Fenster: %1</translation>
    </message>
    <message>
        <source>the folder for its socket, %1, is not an absolute path.</source>
        <translation>der Ordner für seinen Socket, %1, ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2.</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user.</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>other users may open the folder %1.</source>
        <translation>andere Benutzer können den Ordner %1 öffnen.</translation>
    </message>
    <message>
        <source>there is no private folder for its socket.</source>
        <translation>es gibt keinen privaten Ordner für seinen Socket.</translation>
    </message>
    <message>
        <source>the name of its socket, %1, is too long.</source>
        <translation>der Name seines Sockets, %1, ist zu lang.</translation>
    </message>
    <message>
        <source>something else has the name of its socket, %1.</source>
        <translation>etwas anderes trägt bereits den Namen seines Sockets, %1.</translation>
    </message>
    <message>
        <source>its socket %1 could not be made: %2.</source>
        <translation>sein Socket %1 konnte nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>MOI matching for golf club builders.
Each worksheet file opens on the tab of its kind:
  .cm1  Assembled Club MOI
  .cm2  MOI Matching by Length
  .cm3  Component MOI Matching</source>
        <extracomment>The window program&apos;s --help. Keep the file endings (.cm1) and the line layout.</extracomment>
        <translation>MOI-Matching für Golfschlägerbauer.
Jede Arbeitsblattdatei öffnet sich auf dem Reiter ihrer Art:
  .cm1  MOI montierter Schläger
  .cm2  MOI-Matching nach Länge
  .cm3  MOI-Matching nach Komponenten</translation>
    </message>
    <message>
        <source>Start a window of its own, even when one is running.</source>
        <translation>Ein eigenes Fenster starten, auch wenn schon eines läuft.</translation>
    </message>
    <message>
        <source>Worksheet files to open.</source>
        <translation>Zu öffnende Arbeitsblattdateien.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file arguments; the same word as in &quot;[FILE...]&quot;.</extracomment>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>velorim::gui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;The help pages are missing from this copy of Velorim.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfeseiten fehlen in dieser Kopie von Velorim.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is in English for now.</source>
        <translation>Diese Seite ist vorerst auf Englisch.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Velorim will speak the system&apos;s language from its next start.</source>
        <translation>Velorim verwendet ab dem nächsten Start die Sprache des Systems.</translation>
    </message>
    <message>
        <source>Velorim will speak %1 from its next start.</source>
        <translation>Velorim verwendet ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of the system&apos;s language for its next start.</source>
        <translation>Velorim konnte die Wahl der Sprache des Systems nicht für den nächsten Start speichern.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of %1 for its next start.</source>
        <translation>Velorim konnte die Wahl von %1 nicht für den nächsten Start speichern.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::PrintDlg</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Seitenbereich</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Ausgewählte Zellen</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Spaltenköpfe</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Zeilenköpfe</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Data Cells Only</source>
        <translation>Nur Datenzellen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing was printed: a page box does not hold a page number.</source>
        <translation>Es wurde nichts gedruckt: Ein Seitenfeld enthält keine Seitenzahl.</translation>
    </message>
    <message>
        <source>The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on %1: the paper &quot;%2&quot; chosen in Printer Setup is not used.</source>
        <extracomment>%1 is the paper the sheet keeps, %2 the one chosen in Printer Setup.</extracomment>
        <translation>Das Blatt wird nur auf Papier im Format Letter, Legal, A4 oder A5 gedruckt und bleibt daher bei %1: Das in der Druckereinrichtung gewählte Papier &quot;%2&quot; wird nicht verwendet.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper and orientation chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
Papier und Ausrichtung aus der Druckereinrichtung wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper, orientation and margins chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
Papier, Ausrichtung und Ränder aus der Druckereinrichtung wurden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>velorim::gui::SheetDocument</name>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetGrid</name>
    <message>
        <source>The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so that the block fits?</source>
        <translation>Der eingefügte Block reicht bis Zeile %1, die Zeilenzahl ist aber %2. Zeilenzahl auf %3 setzen, damit der Block passt?</translation>
    </message>
    <message>
        <source>Row %1, %2: a result, worked out by Calculate; not pasted.</source>
        <translation>Zeile %1, %2: ein Ergebnis, von Berechnen ermittelt; nicht eingefügt.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Cell Edit</source>
        <translation>Zellbearbeitung</translation>
    </message>
    <message>
        <source>1 row of the block was not pasted: the sheet ends at row %1.</source>
        <translation>1 Zeile des Blocks wurde nicht eingefügt: Das Blatt endet bei Zeile %1.</translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted: the sheet ends at row %2.</source>
        <translation>%1 Zeilen des Blocks wurden nicht eingefügt: Das Blatt endet bei Zeile %2.</translation>
    </message>
    <message>
        <source>1 column of the block was not pasted: the sheet ends at its column %1.</source>
        <translation>1 Spalte des Blocks wurde nicht eingefügt: Das Blatt endet bei seiner Spalte %1.</translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted: the sheet ends at its column %2.</source>
        <translation>%1 Spalten des Blocks wurden nicht eingefügt: Das Blatt endet bei seiner Spalte %2.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetPage</name>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>Zeilenzahl</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Headless Club MOI:</source>
        <translation>Schläger-MOI ohne Kopf:</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Schaftlänge</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Tip-Länge</translation>
    </message>
    <message>
        <source>Tip Weight:</source>
        <translation>Tip-Gewicht:</translation>
    </message>
    <message>
        <source>Club Set:</source>
        <translation>Schlägersatz:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Set Rows:</source>
        <translation>Zeilenzahl:</translation>
    </message>
    <message>
        <source>Favorite Club:</source>
        <translation>Referenzschläger:</translation>
    </message>
    <message>
        <source>Favorite Club MOI:</source>
        <translation>Referenz-MOI:</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimieren</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <source>One row per club. Shaded columns hold results; the other columns take typing.</source>
        <translation>Eine Zeile je Schläger. Schattierte Spalten enthalten Ergebnisse; in die übrigen Spalten wird eingegeben.</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>Schläger-MOI ohne Kopf</translation>
    </message>
    <message>
        <source>The sheet changed after this calculation: %1</source>
        <extracomment>The line of the last Calculate or Optimize (%1), once the sheet has changed since.</extracomment>
        <translation>Das Blatt wurde nach dieser Berechnung geändert: %1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation>seit dem letzten Berechnen geändert</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a grid cell that holds nothing</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Result. Out of date: its inputs changed since the last Calculate.</source>
        <translation>Ergebnis. Veraltet: Seine Eingaben haben sich seit dem letzten Berechnen geändert.</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1: %2 The cell keeps its value.</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 says why its entry was refused.</extracomment>
        <translation>%1: %2 Die Zelle behält ihren Wert.</translation>
    </message>
    <message>
        <source>%1: set to %2. %3</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 is its new value, %3 says why.</extracomment>
        <translation>%1: auf %2 gesetzt. %3</translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of cells, one a line.</extracomment>
        <translation>Einige Werte wurden nicht so übernommen, wie sie eingegeben waren:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>Zeilenzahl</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Some results on the sheet &apos;%1&apos; are out of date: their inputs changed since the last Calculate. They print in grey italics. Calculate first?</source>
        <translation>Einige Ergebnisse auf dem Blatt &apos;%1&apos; sind veraltet: Ihre Eingaben haben sich seit dem letzten Berechnen geändert. Sie werden grau kursiv gedruckt. Erst berechnen?</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Als PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The chart page&apos;s title: the sheet&apos;s name, then its file&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPagesetup</name>
    <message>
        <source>left</source>
        <extracomment>A page margin&apos;s side, named in &quot;The %1 margin must be a number of inches such as 0.50.&quot;</extracomment>
        <translation>linke</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechte</translation>
    </message>
    <message>
        <source>top</source>
        <translation>obere</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>untere</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Page Margins (inch)</source>
        <translation>Seitenränder (inch)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Preview Zoom</source>
        <translation>Vorschau-Zoom</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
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
        <source>The %1 margin must be a number of inches such as 0.50.<byte value="xd"/>
The page setup was not changed.</source>
        <extracomment>%1 is the margin&apos;s side (left, right, top, bottom). Numbers keep their point: 0.50.</extracomment>
        <translation>Der %1 Rand muss eine Zahl in Inch sein, etwa 0.50.<byte value="xd"/>
Die Seiteneinrichtung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The page setup was not changed.</source>
        <translation>%1<byte value="xd"/>
Die Seiteneinrichtung wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPlot</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Print Value</source>
        <translation>Werte anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Club %1: %2</source>
        <extracomment>One point of a chart series read out: the club (its number in the sheet) and its value</extracomment>
        <translation>Schläger %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A chart series read out: its legend label, then its points</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No series drawn.</source>
        <translation>Keine Datenreihe gezeichnet.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPrintView</name>
    <message>
        <source>Velorim - Print Preview</source>
        <translation>Velorim - Druckvorschau</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF speichern...</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer &quot;%1&quot; did not accept it.</source>
        <translation>Die Seite konnte nicht gedruckt werden: Der Drucker &quot;%1&quot; hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer did not finish it.</source>
        <translation>Die Seite konnte nicht gedruckt werden: Der Drucker hat sie nicht fertig gedruckt.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF-Dateien(*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be saved: %1</source>
        <translation>Die PDF-Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the page as a PDF file instead?</source>
        <translation>Es ist kein Drucker installiert. Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The paper size of the printer is not known.</source>
        <translation>Das Papierformat des Druckers ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSplash</name>
    <message>
        <source>Ver:%1.%2</source>
        <translation>Ver:%1.%2</translation>
    </message>
    <message>
        <source>Product ID:%1</source>
        <translation>Produkt-ID: %1</translation>
    </message>
    <message>
        <source>Product picture</source>
        <translation>Produktbild</translation>
    </message>
    <message>
        <source>Velorim is a tool for club builders; always check a club on a scale and an MOI meter before final assembly.</source>
        <translation>Velorim ist ein Werkzeug für Schlägerbauer; prüfen Sie jeden Schläger vor der Endmontage immer mit Waage und MOI-Messgerät.</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSpreadPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Preview toolbar</source>
        <translation>Vorschau-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
</TS>
