<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApplicationIdentity</name>
    <message>
        <source>Velorim System</source>
        <extracomment>The program&apos;s name, the title of its messages and windows: keep &quot;Velorim&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcMessages</name>
    <message>
        <source>The favorite club MOI must be greater than &apos;0&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Input Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Clubs(%1) weight port input is incorrect.<byte value="xd"/>
It must be equal to &apos;0&apos; and not larger than club length - 5 inches.</source>
        <extracomment>%1 is the row number. The line break (<byte value="xd"/>
) splits the message into two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Club %1</source>
        <extracomment>The label under a club&apos;s line on the chart; %1 is the club&apos;s number as typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Club No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club MOI (kg-cm^2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Length (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Port (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams (+/-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club MOI Headless (kg-cm^2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSD (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTS (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Weight (gram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Trim (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted MOI (kg-cm^2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length+/- (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butt Trim (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Point     (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Weight (gram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gram+/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swing Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COP     (grip end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COP     (sole end)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Mass Adjustment Datas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Adjustment Datas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP MOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP MOI Datas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Weight&apos;, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Length&apos;, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;Swing Weight Calculation&apos;, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; has changes that are not saved. Save them?</source>
        <extracomment>%1 is the sheet&apos;s tab caption, %2 its file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; (%2) has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file type is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file type is not support!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than the system allows here (the disk may be full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another save of the same file is under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any sheet holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 opens a section without closing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 is neither a section, a setting nor a comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>The Club Length must be between 25 to 50 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximun is 50 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shafting depth must be between 0.5 to 5 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hosel To Sole length must be between 2 to 8 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Head Weight must be between 200 to 500 grams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Length +/- must be between -10 to 10 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Club Length must be between 35 to 50 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Balance Point must be between 25 to 40 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Club Weight must be between 200 to 500 grams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Headless MOI must be greater than &apos;0&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;  0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft length must be between 30 to 50 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 30 to 50 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shaft Tip length must be between 1 to 3 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 1 to 3 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shaft tip weight length must be between 1 to 5 grams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 1 to 5 grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 25 to 50 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And &lt; Club Length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shafting depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 0.5 to 5 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hosel To Sole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 2 to 8 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 200 to 500 grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 35 to 50 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 25 to 35 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large or too small. %2 takes a number from %3 to %4, or nothing.</source>
        <extracomment>%1 is what was typed, %2 the column&apos;s caption, %3 and %4 the lowest and highest number it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing; write decimals with a point (0.5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Favorite Club MOI takes the favourite club&apos;s MOI as one number, for example 2750 or 0.2065, with a point for decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompter</name>
    <message>
        <source>&amp;Calculate First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print As It Is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotPage</name>
    <message>
        <source>The file is not open for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page layout could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF page could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF page could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotSeries</name>
    <message>
        <source>Club MOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gram +/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot For Assembled Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot For MOI Matching By Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length +/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot For Component MOI Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row(%1) Invalid data input!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewZoom</name>
    <message>
        <source>200%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintHeader</name>
    <message>
        <source>Club Set: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite MOI: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>AppName may not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section may not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key may not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. Nor could it be set aside: %3. The program goes on with its default settings and cannot keep new ones.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 why it could not be moved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. It has been set aside as %3, and the program goes on with its default settings.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 the new name it was moved to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registry data not a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The program goes on with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open registry section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open/create registry section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set key value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetCalculation</name>
    <message>
        <source>Stopped by an input error: %1 of %2 clubs re-checked before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by an input error: %1 of %2 clubs matched before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The club re-checked with its Length +/-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The club matched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 clubs re-checked with their Length +/-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 clubs matched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No club matched: no row has every value the calculation needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No club matched: no length change within 8 inches reaches the favorite MOI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No club matched: the weight port of every club was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds more text than the file can keep (%3 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the most bytes a text may take.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 box holds more text than the file can keep (%2 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 the most bytes a text may take.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 is not a number, so the sheet was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds a number too large for the file, so the sheet was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 box holds a number too large for the file, so the sheet was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type not Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Set Rows choice is not between %1 and %2, so the sheet was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet has more rows than its Set Rows choice, so the sheet was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetKind</name>
    <message>
        <source>Assembled Club MOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOI Matching by Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component MOI Matching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPrintJob</name>
    <message>
        <source>PDF File (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed, so the sheet cannot be printed.<byte value="xd"/>
Save the pages as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margins leave no room on the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margins leave too little room across the paper for the widest column of the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margins leave too little room down the paper for the header and one row of the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The printed page&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the first page (%1) comes after the last page (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has 1 page, so there is no page %1.</source>
        <extracomment>%1 is the page asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, so there is no page %2.</source>
        <extracomment>%1 is how many pages the printout has, %2 the page asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer does not take this paper and orientation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the print.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a window of its own, even when one is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet files to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are in English for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;The help pages are missing from this copy of Velorim.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorim will speak the system&apos;s language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorim will speak %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::PrintDlg</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Cells Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: a page box does not hold a page number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::SheetDocument</name>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetGrid</name>
    <message>
        <source>The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so that the block fits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2: a result, worked out by Calculate; not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row of the block was not pasted: the sheet ends at row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted: the sheet ends at row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 column of the block was not pasted: the sheet ends at its column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted: the sheet ends at its column %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetPage</name>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headless Club MOI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Club:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Club MOI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per club. Shaded columns hold results; the other columns take typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a grid cell that holds nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result. Out of date: its inputs changed since the last Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 The cell keeps its value.</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 says why its entry was refused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: set to %2. %3</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 is its new value, %3 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of cells, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some results on the sheet &apos;%1&apos; are out of date: their inputs changed since the last Calculate. They print in grey italics. Calculate first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The chart page&apos;s title: the sheet&apos;s name, then its file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPagesetup</name>
    <message>
        <source>left</source>
        <extracomment>A page margin&apos;s side, named in &quot;The %1 margin must be a number of inches such as 0.50.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Margins (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 margin must be a number of inches such as 0.50.<byte value="xd"/>
The page setup was not changed.</source>
        <extracomment>%1 is the margin&apos;s side (left, right, top, bottom). Numbers keep their point: 0.50.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The page setup was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPlot</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club %1: %2</source>
        <extracomment>One point of a chart series read out: the club (its number in the sheet) and its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A chart series read out: its legend label, then its points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No series drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPrintView</name>
    <message>
        <source>Velorim - Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed: the printer &quot;%1&quot; did not accept it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed: the printer did not finish it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. Save the page as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper size of the printer is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSplash</name>
    <message>
        <source>Ver:%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product ID:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorim is a tool for club builders; always check a club on a scale and an MOI meter before final assembly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSpreadPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
