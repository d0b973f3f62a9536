<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QMessageBox</name>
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
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorim</name>
    <message>
        <source>Stopped by an input error: %1 of %2 clubs %3 before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>re-checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matched</source>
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
        <source>1 row of the block was not pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the sheet ends at row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 column of the block was not pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the sheet ends at its column %1.</source>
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
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The cell keeps its value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: set to %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:</source>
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
</context>
</TS>
