<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>El MOI del palo favorito debe ser mayor que &apos;0&apos;.</translation>
    </message>
    <message>
        <source>Parameter Input Error!</source>
        <translation>¡Error en los datos de entrada!</translation>
    </message>
    <message>
        <source>The Clubs(%1) weight port input is incorrect.<byte value="xd"/>
It must be equal to &apos;0&apos; and not larger than club length - 5 inches.</source>
        <extracomment>%1 is the row number. The line break (<byte value="xd"/>
) splits the message into two lines.</extracomment>
        <translation>El puerto de peso del palo (%1) no es correcto.<byte value="xd"/>
Debe ser igual o mayor que &apos;0&apos; y no mayor que la longitud del palo - 5 pulgadas.</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Club %1</source>
        <extracomment>The label under a club&apos;s line on the chart; %1 is the club&apos;s number as typed.</extracomment>
        <translation>Palo %1</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Club No.</source>
        <translation>N.º de palo</translation>
    </message>
    <message>
        <source>Club MOI (kg-cm^2)</source>
        <translation>MOI del palo (kg-cm^2)</translation>
    </message>
    <message>
        <source>Club Length (inch)</source>
        <translation>Longitud del palo (pulg.)</translation>
    </message>
    <message>
        <source>Weight Port (inch)</source>
        <translation>Puerto de peso (pulg.)</translation>
    </message>
    <message>
        <source>Grams (+/-)</source>
        <translation>Gramos (+/-)</translation>
    </message>
    <message>
        <source>Club MOI Headless (kg-cm^2)</source>
        <translation>MOI del palo sin cabeza (kg-cm^2)</translation>
    </message>
    <message>
        <source>HSD (inch)</source>
        <translation>HSD (pulg.)</translation>
    </message>
    <message>
        <source>HTS (inch)</source>
        <translation>HTS (pulg.)</translation>
    </message>
    <message>
        <source>Head Weight (gram)</source>
        <translation>Peso de cabeza (g)</translation>
    </message>
    <message>
        <source>Tip Trim (inch)</source>
        <translation>Corte de punta (pulg.)</translation>
    </message>
    <message>
        <source>Adjusted MOI (kg-cm^2)</source>
        <translation>MOI ajustado (kg-cm^2)</translation>
    </message>
    <message>
        <source>Length+/- (inch)</source>
        <translation>Longitud+/- (pulg.)</translation>
    </message>
    <message>
        <source>Errors (%)</source>
        <translation>Desviación (%)</translation>
    </message>
    <message>
        <source>Butt Trim (inch)</source>
        <translation>Corte de butt (pulg.)</translation>
    </message>
    <message>
        <source>Balance Point     (inch)</source>
        <translation>Punto de balance     (pulg.)</translation>
    </message>
    <message>
        <source>Club Weight (gram)</source>
        <translation>Peso del palo (g)</translation>
    </message>
    <message>
        <source>Gram+/-</source>
        <translation>Gramos+/-</translation>
    </message>
    <message>
        <source>Swing Weight</source>
        <translation>Swingweight</translation>
    </message>
    <message>
        <source>COP     (grip end)</source>
        <translation>COP     (extremo del grip)</translation>
    </message>
    <message>
        <source>COP     (sole end)</source>
        <translation>COP     (extremo de la suela)</translation>
    </message>
</context>
<context>
    <name>ComponentMatching</name>
    <message>
        <source>Out Of Range</source>
        <translation>Fuera de rango</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Mass Adjustment Datas</source>
        <translation>Datos de ajuste por peso</translation>
    </message>
    <message>
        <source>Trim Adjustment Datas</source>
        <translation>Datos de ajuste por corte</translation>
    </message>
    <message>
        <source>BP MOI</source>
        <translation>BP MOI</translation>
    </message>
    <message>
        <source>BP MOI Datas</source>
        <translation>Datos BP MOI</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Weight&apos;, continue?</source>
        <translation>Se borrarán todos los datos de &apos;Igualación de MOI por peso&apos;. ¿Continuar?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Length&apos;, continue?</source>
        <translation>Se borrarán todos los datos de &apos;Igualación de MOI por longitud&apos;. ¿Continuar?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;Swing Weight Calculation&apos;, continue?</source>
        <translation>Se borrarán todos los datos de &apos;Cálculo de swingweight&apos;. ¿Continuar?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; has changes that are not saved. Save them?</source>
        <extracomment>%1 is the sheet&apos;s tab caption, %2 its file name.</extracomment>
        <translation>La hoja &apos;%1&apos; tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; (%2) has changes that are not saved. Save them?</source>
        <translation>La hoja &apos;%1&apos; (%2) tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>The file type is not correct!</source>
        <translation>¡El tipo de archivo no es correcto!</translation>
    </message>
    <message>
        <source>The file type is not support!</source>
        <translation>¡El tipo de archivo no es compatible!</translation>
    </message>
    <message>
        <source>Velorim worksheets</source>
        <translation>Hojas de trabajo de Velorim</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>es una tubería (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se agotó la cuota de disco</translation>
    </message>
    <message>
        <source>the file is larger than the system allows here (the disk may be full)</source>
        <translation>el archivo supera el tamaño que el sistema permite aquí (puede que el disco esté lleno)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>su nombre es demasiado largo</translation>
    </message>
    <message>
        <source>another save of the same file is under way</source>
        <translation>ya hay otro guardado del mismo archivo en curso</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any sheet holds</source>
        <translation>ocupa más de %1 MB, más de lo que ocupa cualquier hoja</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>its name cannot be used</source>
        <translation>su nombre no se puede usar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it was refused (&quot;it is a pipe (FIFO), not a regular file&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files (permission denied), and a save writes its new content beside the file first</source>
        <extracomment>%1 is the folder that holds the file being saved.</extracomment>
        <translation>la carpeta %1 no permite archivos nuevos (permiso denegado), y al guardar el contenido nuevo se escribe primero junto al archivo</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path where a folder should be.</extracomment>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <extracomment>%1 is a folder, %2 why it could not be made (&quot;permission denied&quot;).</extracomment>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>its line %1 opens a section without closing it</source>
        <translation>su línea %1 abre una sección sin cerrarla</translation>
    </message>
    <message>
        <source>its line %1 is neither a section, a setting nor a comment</source>
        <translation>su línea %1 no es una sección, ni un ajuste, ni un comentario</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>The Club Length must be between 25 to 50 inches.</source>
        <translation>La longitud del palo debe estar entre 25 y 50 pulgadas.</translation>
    </message>
    <message>
        <source>The maximun is 50 inches.</source>
        <translation>El máximo es 50 pulgadas.</translation>
    </message>
    <message>
        <source>The Shafting depth must be between 0.5 to 5 inches.</source>
        <translation>La profundidad de inserción debe estar entre 0.5 y 5 pulgadas.</translation>
    </message>
    <message>
        <source>The Hosel To Sole length must be between 2 to 8 inches.</source>
        <translation>La longitud de hosel a suela debe estar entre 2 y 8 pulgadas.</translation>
    </message>
    <message>
        <source>The Head Weight must be between 200 to 500 grams.</source>
        <translation>El peso de cabeza debe estar entre 200 y 500 gramos.</translation>
    </message>
    <message>
        <source>The Length +/- must be between -10 to 10 inches.</source>
        <translation>La Longitud +/- debe estar entre -10 y 10 pulgadas.</translation>
    </message>
    <message>
        <source>The Club Length must be between 35 to 50 inches.</source>
        <translation>La longitud del palo debe estar entre 35 y 50 pulgadas.</translation>
    </message>
    <message>
        <source>The Balance Point must be between 25 to 40 inches.</source>
        <translation>El punto de balance debe estar entre 25 y 40 pulgadas.</translation>
    </message>
    <message>
        <source>The Club Weight must be between 200 to 500 grams.</source>
        <translation>El peso del palo debe estar entre 200 y 500 gramos.</translation>
    </message>
    <message>
        <source>The Headless MOI must be greater than &apos;0&apos;.</source>
        <translation>El MOI sin cabeza debe ser mayor que &apos;0&apos;.</translation>
    </message>
    <message>
        <source>&gt;  0</source>
        <translation>&gt;  0</translation>
    </message>
    <message>
        <source>Shaft length must be between 30 to 50 inches.</source>
        <translation>La longitud de varilla debe estar entre 30 y 50 pulgadas.</translation>
    </message>
    <message>
        <source>Between 30 to 50 inches</source>
        <translation>Entre 30 y 50 pulgadas</translation>
    </message>
    <message>
        <source>The Shaft Tip length must be between 1 to 3 inches.</source>
        <translation>La longitud de punta de la varilla debe estar entre 1 y 3 pulgadas.</translation>
    </message>
    <message>
        <source>Between 1 to 3 inches</source>
        <translation>Entre 1 y 3 pulgadas</translation>
    </message>
    <message>
        <source>The Shaft tip weight length must be between 1 to 5 grams.</source>
        <translation>El peso de punta de la varilla debe estar entre 1 y 5 gramos.</translation>
    </message>
    <message>
        <source>Between 1 to 5 grams</source>
        <translation>Entre 1 y 5 gramos</translation>
    </message>
    <message>
        <source>Club Length:</source>
        <translation>Longitud del palo:</translation>
    </message>
    <message>
        <source>Between 25 to 50 inches</source>
        <translation>Entre 25 y 50 pulgadas</translation>
    </message>
    <message>
        <source>And &lt; Club Length.</source>
        <translation>Y &lt; longitud del palo.</translation>
    </message>
    <message>
        <source>Shafting depth:</source>
        <translation>Profundidad de inserción:</translation>
    </message>
    <message>
        <source>Between 0.5 to 5 inches</source>
        <translation>Entre 0.5 y 5 pulgadas</translation>
    </message>
    <message>
        <source>Hosel To Sole:</source>
        <translation>Hosel a suela:</translation>
    </message>
    <message>
        <source>Between 2 to 8 inches</source>
        <translation>Entre 2 y 8 pulgadas</translation>
    </message>
    <message>
        <source>Head Weight:</source>
        <translation>Peso de cabeza:</translation>
    </message>
    <message>
        <source>Between 200 to 500 grams</source>
        <translation>Entre 200 y 500 gramos</translation>
    </message>
    <message>
        <source>Between 35 to 50 inches</source>
        <translation>Entre 35 y 50 pulgadas</translation>
    </message>
    <message>
        <source>Balance Point:</source>
        <translation>Punto de balance:</translation>
    </message>
    <message>
        <source>Between 25 to 35 inches</source>
        <translation>Entre 25 y 35 pulgadas</translation>
    </message>
    <message>
        <source>Club Weight:</source>
        <translation>Peso del palo:</translation>
    </message>
    <message>
        <source>%1 is too large or too small. %2 takes a number from %3 to %4, or nothing.</source>
        <extracomment>%1 is what was typed, %2 the column&apos;s caption, %3 and %4 the lowest and highest number it takes.</extracomment>
        <translation>%1 es demasiado grande o demasiado pequeño. %2 admite un número de %3 a %4, o puede quedar vacío.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing; write decimals with a point (0.5).</source>
        <translation>&quot;%1&quot; no es un número. %2 admite un número de %3 a %4, o puede quedar vacío; escriba los decimales con punto (0.5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing.</source>
        <translation>&quot;%1&quot; no es un número. %2 admite un número de %3 a %4, o puede quedar vacío.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Favorite Club MOI takes the favourite club&apos;s MOI as one number, for example 2750 or 0.2065, with a point for decimals.</source>
        <translation>&quot;%1&quot; no es un número. MOI del palo favorito admite el MOI del palo favorito como un solo número, por ejemplo 2750 o 0.2065, con punto para los decimales.</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>MOI del palo sin cabeza</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Longitud de varilla</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Longitud de punta</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>Peso de punta</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly: the file would give it back as %2. %3 keeps every number from %4 to %5 exactly.</source>
        <extracomment>%1 is what was typed, %2 the number a saved file would give back, %3 the column&apos;s caption, %4 and %5 the lowest and highest number the file keeps exactly.</extracomment>
        <translation>%1 no se puede guardar con exactitud: el archivo lo devolvería como %2. %3 conserva con exactitud todo número de %4 a %5.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: every whole number up to %3 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 the largest whole number the file keeps exactly.</extracomment>
        <translation>%1 no se puede guardar con exactitud. %2 conserva unas siete cifras significativas: todo número entero hasta %3 se conserva con exactitud.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: with %3 decimals, every number up to %4 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 how many decimals it has, %4 the largest number of that many decimals the file keeps exactly.</extracomment>
        <translation>%1 no se puede guardar con exactitud. %2 conserva unas siete cifras significativas: con %3 decimales, todo número hasta %4 se conserva con exactitud.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>MOI del palo favorito</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompter</name>
    <message>
        <source>&amp;Calculate First</source>
        <translation>&amp;Calcular primero</translation>
    </message>
    <message>
        <source>&amp;Print As It Is</source>
        <translation>&amp;Imprimir tal cual</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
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
        <translation>El archivo no está abierto para escritura.</translation>
    </message>
    <message>
        <source>The page layout could not be set.</source>
        <translation>No se pudo establecer el diseño de la página.</translation>
    </message>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>No se pudo iniciar la página PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be finished.</source>
        <translation>No se pudo terminar la página PDF.</translation>
    </message>
</context>
<context>
    <name>PlotSeries</name>
    <message>
        <source>Club MOI</source>
        <translation>MOI del palo</translation>
    </message>
    <message>
        <source>Club Length</source>
        <translation>Longitud del palo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Gram +/-</source>
        <translation>Gramos +/-</translation>
    </message>
    <message>
        <source>Plot For Assembled Clubs</source>
        <translation>Gráfico de palos armados</translation>
    </message>
    <message>
        <source>Weight Point</source>
        <translation>Punto de peso</translation>
    </message>
    <message>
        <source>Plot For MOI Matching By Length</source>
        <translation>Gráfico de igualación de MOI por longitud</translation>
    </message>
    <message>
        <source>Length +/-</source>
        <translation>Longitud +/-</translation>
    </message>
    <message>
        <source>Plot For Component MOI Matching</source>
        <translation>Gráfico de igualación de MOI por componentes</translation>
    </message>
    <message>
        <source>Row(%1) Invalid data input!</source>
        <translation>¡Fila (%1): datos de entrada no válidos!</translation>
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
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>Alto de página</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Two Pages</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>Three Pages</source>
        <translation>Tres páginas</translation>
    </message>
    <message>
        <source>Four Pages</source>
        <translation>Cuatro páginas</translation>
    </message>
    <message>
        <source>Six Pages</source>
        <translation>Seis páginas</translation>
    </message>
</context>
<context>
    <name>PrintHeader</name>
    <message>
        <source>Club Set: </source>
        <translation>Juego de palos: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Favorite MOI: </source>
        <translation>MOI favorito: </translation>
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
        <translation>Muestra la ayuda de las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>AppName may not be empty</source>
        <translation>AppName no puede estar vacío</translation>
    </message>
    <message>
        <source>Section may not be empty</source>
        <translation>La sección no puede estar vacía</translation>
    </message>
    <message>
        <source>Key may not be empty</source>
        <translation>La clave no puede estar vacía</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings take</source>
        <translation>ocupa más de 1 MB, mucho más de lo que ocupa cualquier configuración</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. Nor could it be set aside: %3. The program goes on with its default settings and cannot keep new ones.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 why it could not be moved.</extracomment>
        <translation>No se pudo leer el archivo de configuración %1: %2. Tampoco se pudo apartar: %3. El programa continúa con la configuración predeterminada y no podrá guardar ajustes nuevos.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. It has been set aside as %3, and the program goes on with its default settings.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 the new name it was moved to.</extracomment>
        <translation>No se pudo leer el archivo de configuración %1: %2. Se apartó como %3 y el programa continúa con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Registry data not a string</source>
        <translation>El dato del registro no es una cadena</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The program goes on with its default settings.</source>
        <translation>No se pudo leer el archivo de configuración %1: %2. El programa continúa con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Could not open registry section</source>
        <translation>No se pudo abrir la sección del registro</translation>
    </message>
    <message>
        <source>Could not open/create registry section</source>
        <translation>No se pudo abrir/crear la sección del registro</translation>
    </message>
    <message>
        <source>Could not set key value</source>
        <translation>No se pudo establecer el valor de la clave</translation>
    </message>
    <message>
        <source>another copy of the program kept its lock file %1 too long</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>otra copia del programa mantuvo su archivo de bloqueo %1 demasiado tiempo</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files, and a change of the settings makes its lock file there</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>la carpeta %1 no permite archivos nuevos, y un cambio de la configuración crea allí su archivo de bloqueo</translation>
    </message>
    <message>
        <source>its lock file %1 could not be made</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>no se pudo crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SheetCalculation</name>
    <message>
        <source>The club matched.</source>
        <translation>El palo quedó igualado.</translation>
    </message>
    <message>
        <source>No club matched: no row has every value the calculation needs.</source>
        <translation>Ningún palo igualado: ninguna fila tiene todos los valores que necesita el cálculo.</translation>
    </message>
    <message>
        <source>No club matched: no length change within 8 inches reaches the favorite MOI.</source>
        <translation>Ningún palo igualado: ningún cambio de longitud de hasta 8 pulgadas alcanza el MOI favorito.</translation>
    </message>
    <message>
        <source>No club matched: the weight port of every club was refused.</source>
        <translation>Ningún palo igualado: se rechazó el puerto de peso de todos los palos.</translation>
    </message>
    <message>
        <source>Nothing calculated: %1</source>
        <translation>No se calculó nada: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a club whose Club No. cell is empty; %1 is its row number.</extracomment>
        <translation>fila %1</translation>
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
        <translation>1 swingweight está fuera de rango: %1</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be re-checked.</source>
        <translation>Detenido por un error de entrada: no se pudo volver a comprobar el palo.</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be matched.</source>
        <translation>Detenido por un error de entrada: no se pudo igualar el palo.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error before every club was re-checked: %1 of %n clubs match with their Length +/-.</source>
        <translation>
            <numerusform>Detenido por un error de entrada antes de volver a comprobar todos los palos: %1 de %n palo queda igualado con su Longitud +/-.</numerusform>
            <numerusform>Detenido por un error de entrada antes de volver a comprobar todos los palos: %1 de %n palos quedan igualados con su Longitud +/-.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error: %1 of %n clubs matched before it.</source>
        <translation>
            <numerusform>Detenido por un error de entrada: antes se igualó %1 de %n palo.</numerusform>
            <numerusform>Detenido por un error de entrada: antes se igualaron %1 de %n palos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The club matches with its Length +/-.</source>
        <translation>El palo queda igualado con su Longitud +/-.</translation>
    </message>
    <message>
        <source>The club does not match with its Length +/-.</source>
        <translation>El palo no queda igualado con su Longitud +/-.</translation>
    </message>
    <message>
        <source>The club could not be matched.</source>
        <translation>No se pudo igualar el palo.</translation>
    </message>
    <message>
        <source>The club matched; its swing weight is out of range.</source>
        <translation>El palo quedó igualado; su swingweight está fuera de rango.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs match with their Length +/-</source>
        <translation>
            <numerusform>%1 de %n palo queda igualado con su Longitud +/-</numerusform>
            <numerusform>%1 de %n palos quedan igualados con su Longitud +/-</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs matched</source>
        <translation>
            <numerusform>%1 de %n palo igualado</numerusform>
            <numerusform>%1 de %n palos igualados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not match: %1</source>
        <translation>
            <numerusform>%n no queda igualado: %1</numerusform>
            <numerusform>%n no quedan igualados: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be matched: %1</source>
        <translation>
            <numerusform>%n no se pudo igualar: %1</numerusform>
            <numerusform>%n no se pudieron igualar: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends a long list of clubs: %1 is the clubs named, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing weights are out of range: %1</source>
        <extracomment>%n is at least 2; %1 lists the clubs.</extracomment>
        <translation>
            <numerusform>%n swingweight está fuera de rango: %1</numerusform>
            <numerusform>%n swingweights están fuera de rango: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds more text than the file can keep (%3 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the most bytes a text may take.</extracomment>
        <translation>La celda &quot;%1&quot; de la fila %2 tiene más texto del que admite el archivo (%3 bytes), así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>The %1 box holds more text than the file can keep (%2 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 the most bytes a text may take.</extracomment>
        <translation>El cuadro %1 tiene más texto del que admite el archivo (%2 bytes), así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 is not a number, so the sheet was not saved.</source>
        <translation>La celda &quot;%1&quot; de la fila %2 no es un número, así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds a number too large for the file, so the sheet was not saved.</source>
        <translation>La celda &quot;%1&quot; de la fila %2 tiene un número demasiado grande para el archivo, así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>The %1 box holds a number too large for the file, so the sheet was not saved.</source>
        <translation>El cuadro %1 tiene un número demasiado grande para el archivo, así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>File Type not Supported</source>
        <translation>Tipo de archivo no compatible</translation>
    </message>
    <message>
        <source>The Set Rows choice is not between %1 and %2, so the sheet was not saved.</source>
        <translation>El valor de Filas no está entre %1 y %2, así que la hoja no se guardó.</translation>
    </message>
    <message>
        <source>The sheet has more rows than its Set Rows choice, so the sheet was not saved.</source>
        <translation>La hoja tiene más filas que su valor de Filas, así que no se guardó.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>MOI del palo favorito</translation>
    </message>
    <message>
        <source>Favorite Club</source>
        <translation>Palo favorito</translation>
    </message>
    <message>
        <source>Club Set</source>
        <translation>Juego de palos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>MOI del palo sin cabeza</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Longitud de varilla</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>Peso de punta</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Longitud de punta</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <extracomment>A cell of the table: %1 is the row number, %2 the column&apos;s caption.</extracomment>
        <translation>Fila %1, %2</translation>
    </message>
    <message>
        <source>Save anyway, with &quot;?&quot; for each character the file cannot keep? Choose No to save nothing and change the text first.</source>
        <extracomment>Follows the list of texts a save would change; Yes saves them with &quot;?&quot;, No saves nothing.</extracomment>
        <translation>¿Guardar de todos modos, con &quot;?&quot; en lugar de cada carácter que el archivo no puede conservar? Elija No para no guardar nada y cambiar antes el texto.</translation>
    </message>
    <message>
        <source>The %1 box cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%2&quot; would come back as &quot;%3&quot;.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 its text as typed, %3 as the file would give it back.</extracomment>
        <translation>El cuadro %1 no se puede guardar tal como está escrito: los archivos de hoja de trabajo solo conservan caracteres de Europa occidental, y el archivo devolvería &quot;%2&quot; como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%3&quot; would come back as &quot;%4&quot;.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the text as typed, %4 as the file would give it back.</extracomment>
        <translation>La celda &quot;%1&quot; de la fila %2 no se puede guardar tal como está escrita: los archivos de hoja de trabajo solo conservan caracteres de Europa occidental, y el archivo devolvería &quot;%3&quot; como &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>These texts cannot be saved as typed: worksheet files keep only Western European characters, and each would come back changed:</source>
        <translation>Estos textos no se pueden guardar tal como están escritos: los archivos de hoja de trabajo solo conservan caracteres de Europa occidental, y el archivo devolvería cada uno cambiado:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would come back as &quot;%3&quot;</source>
        <extracomment>One line of a list: %1 is where the text is (a box, or a row and column), %2 the text as typed, %3 as the file would give it back.</extracomment>
        <translation>%1: &quot;%2&quot; volvería como &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends the list of texts a save would change when it is too long to show whole.</extracomment>
        <translation>
            <numerusform>y %n texto más</numerusform>
            <numerusform>y %n textos más</numerusform>
        </translation>
    </message>
    <message>
        <source>Worksheet files keep only Western European characters: this text would be saved as &quot;%1&quot;.</source>
        <extracomment>The tip of a box or cell whose text holds characters a worksheet file cannot keep; %1 is the text as the file would give it back.</extracomment>
        <translation>Los archivos de hoja de trabajo solo conservan caracteres de Europa occidental: este texto se guardaría como &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SheetKind</name>
    <message>
        <source>Assembled Club MOI</source>
        <translation>MOI del palo armado</translation>
    </message>
    <message>
        <source>MOI Matching by Length</source>
        <translation>Igualación de MOI por longitud</translation>
    </message>
    <message>
        <source>Component MOI Matching</source>
        <translation>Igualación de MOI por componentes</translation>
    </message>
</context>
<context>
    <name>SheetPrintJob</name>
    <message>
        <source>PDF File (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed, so the sheet cannot be printed.<byte value="xd"/>
Save the pages as a PDF file instead?</source>
        <translation>No hay ninguna impresora instalada, así que la hoja no se puede imprimir.<byte value="xd"/>
¿Guardar las páginas como archivo PDF?</translation>
    </message>
</context>
<context>
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation>Los resultados en cursiva gris están desactualizados: sus datos cambiaron desde el último cálculo.</translation>
    </message>
    <message>
        <source>The margins leave no room on the paper.</source>
        <translation>Los márgenes no dejan espacio en el papel.</translation>
    </message>
    <message>
        <source>The margins leave too little room across the paper for the widest column of the sheet.</source>
        <translation>Los márgenes dejan muy poco espacio a lo ancho del papel para la columna más ancha de la hoja.</translation>
    </message>
    <message>
        <source>The margins leave too little room down the paper for the header and one row of the sheet.</source>
        <translation>Los márgenes dejan muy poco espacio a lo alto del papel para el encabezado y una fila de la hoja.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The printed page&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Nothing was printed: the first page (%1) comes after the last page (%2).</source>
        <translation>No se imprimió nada: la primera página (%1) va después de la última página (%2).</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has 1 page, so there is no page %1.</source>
        <extracomment>%1 is the page asked for.</extracomment>
        <translation>No se imprimió nada: la impresión tiene 1 página, así que no existe la página %1.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, so there is no page %2.</source>
        <extracomment>%1 is how many pages the printout has, %2 the page asked for.</extracomment>
        <translation>No se imprimió nada: la impresión tiene %1 páginas, así que no existe la página %2.</translation>
    </message>
    <message>
        <source>The printer does not take this paper and orientation.</source>
        <translation>La impresora no admite este papel con esta orientación.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>La impresora rechazó una página nueva.</translation>
    </message>
    <message>
        <source>The printer could not finish the print.</source>
        <translation>La impresora no pudo terminar la impresión.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Later starts of Velorim open windows of their own: %1</source>
        <extracomment>Said in the status bar when this window cannot be found by later starts.</extracomment>
        <translation>Los siguientes inicios de Velorim abrirán ventanas propias: %1</translation>
    </message>
    <message>
        <source>the folder for its socket, %1, is not an absolute path.</source>
        <translation>la carpeta de su socket, %1, no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2.</source>
        <translation>no se pudo crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user.</source>
        <translation>la carpeta %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>other users may open the folder %1.</source>
        <translation>otros usuarios pueden abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>there is no private folder for its socket.</source>
        <translation>no hay una carpeta privada para su socket.</translation>
    </message>
    <message>
        <source>the name of its socket, %1, is too long.</source>
        <translation>el nombre de su socket, %1, es demasiado largo.</translation>
    </message>
    <message>
        <source>something else has the name of its socket, %1.</source>
        <translation>otra cosa ya ocupa el nombre de su socket, %1.</translation>
    </message>
    <message>
        <source>its socket %1 could not be made: %2.</source>
        <translation>no se pudo crear su socket %1: %2.</translation>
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
        <translation>Igualación de MOI para armadores de palos de golf.
Cada archivo de hoja se abre en la pestaña de su tipo:
  .cm1  MOI del palo armado
  .cm2  Igualación de MOI por longitud
  .cm3  Igualación de MOI por componentes</translation>
    </message>
    <message>
        <source>Start a window of its own, even when one is running.</source>
        <translation>Abrir una ventana propia, aunque ya haya una abierta.</translation>
    </message>
    <message>
        <source>Worksheet files to open.</source>
        <translation>Archivos de hoja que se abrirán.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file arguments; the same word as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>velorim::gui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;The help pages are missing from this copy of Velorim.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ayuda&lt;/h2&gt;&lt;p&gt;Faltan las páginas de ayuda en esta copia de Velorim.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is in English for now.</source>
        <translation>Por ahora, esta página está en inglés.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Velorim will speak the system&apos;s language from its next start.</source>
        <translation>Velorim usará el idioma del sistema a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Velorim will speak %1 from its next start.</source>
        <translation>Velorim usará %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of the system&apos;s language for its next start.</source>
        <translation>Velorim no pudo guardar la elección del idioma del sistema para el próximo inicio.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of %1 for its next start.</source>
        <translation>Velorim no pudo guardar la elección de %1 para el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::PrintDlg</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celdas seleccionadas</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Encabezados de columna</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Encabezados de fila</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Líneas de cuadrícula</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Data Cells Only</source>
        <translation>Solo celdas con datos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing was printed: a page box does not hold a page number.</source>
        <translation>No se imprimió nada: un cuadro de página no contiene un número de página.</translation>
    </message>
    <message>
        <source>The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on %1: the paper &quot;%2&quot; chosen in Printer Setup is not used.</source>
        <extracomment>%1 is the paper the sheet keeps, %2 the one chosen in Printer Setup.</extracomment>
        <translation>La hoja solo se imprime en papel Letter, Legal, A4 o A5, así que se queda en %1: el papel &quot;%2&quot; elegido en Configurar impresora no se usa.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper and orientation chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
No se aplicaron el papel ni la orientación elegidos en Configurar impresora.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper, orientation and margins chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
No se aplicaron el papel, la orientación ni los márgenes elegidos en Configurar impresora.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar menú</translation>
    </message>
</context>
<context>
    <name>velorim::gui::SheetDocument</name>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetGrid</name>
    <message>
        <source>The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so that the block fits?</source>
        <translation>El bloque pegado llega a la fila %1, pero Filas vale %2. ¿Cambiar Filas a %3 para que quepa el bloque?</translation>
    </message>
    <message>
        <source>Row %1, %2: a result, worked out by Calculate; not pasted.</source>
        <translation>Fila %1, %2: es un resultado que obtiene Calcular; no se pegó.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Cell Edit</source>
        <translation>Edición de celda</translation>
    </message>
    <message>
        <source>1 row of the block was not pasted: the sheet ends at row %1.</source>
        <translation>1 fila del bloque no se pegó: la hoja termina en la fila %1.</translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted: the sheet ends at row %2.</source>
        <translation>%1 filas del bloque no se pegaron: la hoja termina en la fila %2.</translation>
    </message>
    <message>
        <source>1 column of the block was not pasted: the sheet ends at its column %1.</source>
        <translation>1 columna del bloque no se pegó: la hoja termina en su columna %1.</translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted: the sheet ends at its column %2.</source>
        <translation>%1 columnas del bloque no se pegaron: la hoja termina en su columna %2.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetPage</name>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Headless Club MOI:</source>
        <translation>MOI del palo sin cabeza:</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>Longitud de varilla</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Longitud de punta</translation>
    </message>
    <message>
        <source>Tip Weight:</source>
        <translation>Peso de punta:</translation>
    </message>
    <message>
        <source>Club Set:</source>
        <translation>Juego de palos:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Set Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Favorite Club:</source>
        <translation>Palo favorito:</translation>
    </message>
    <message>
        <source>Favorite Club MOI:</source>
        <translation>MOI del palo favorito:</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>&amp;Graficar</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimizar</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>Tabla de %1</translation>
    </message>
    <message>
        <source>One row per club. Shaded columns hold results; the other columns take typing.</source>
        <translation>Una fila por palo. Las columnas sombreadas contienen resultados; en las demás se escribe.</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>MOI del palo sin cabeza</translation>
    </message>
    <message>
        <source>The sheet changed after this calculation: %1</source>
        <extracomment>The line of the last Calculate or Optimize (%1), once the sheet has changed since.</extracomment>
        <translation>La hoja cambió después de este cálculo: %1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation>cambió desde el último cálculo</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Fila %1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a grid cell that holds nothing</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Result. Out of date: its inputs changed since the last Calculate.</source>
        <translation>Resultado. Desactualizado: sus datos cambiaron desde el último cálculo.</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>%1: %2 The cell keeps its value.</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 says why its entry was refused.</extracomment>
        <translation>%1: %2 La celda conserva su valor.</translation>
    </message>
    <message>
        <source>%1: set to %2. %3</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 is its new value, %3 says why.</extracomment>
        <translation>%1: se cambió a %2. %3</translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of cells, one a line.</extracomment>
        <translation>Algunos valores no se aceptaron tal como estaban:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Some results on the sheet &apos;%1&apos; are out of date: their inputs changed since the last Calculate. They print in grey italics. Calculate first?</source>
        <translation>Algunos resultados de la hoja &apos;%1&apos; están desactualizados: sus datos cambiaron desde el último cálculo. Se imprimen en cursiva gris. ¿Calcular primero?</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Hojas de trabajo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exportar PDF...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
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
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecho</translation>
    </message>
    <message>
        <source>top</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>inferior</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>Orientación de página</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Page Margins (inch)</source>
        <translation>Márgenes de página (pulg.)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Preview Zoom</source>
        <translation>Zoom de vista previa</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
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
        <source>The %1 margin must be a number of inches such as 0.50.<byte value="xd"/>
The page setup was not changed.</source>
        <extracomment>%1 is the margin&apos;s side (left, right, top, bottom). Numbers keep their point: 0.50.</extracomment>
        <translation>El margen %1 debe ser un número de pulgadas, como 0.50.<byte value="xd"/>
La configuración de página no se cambió.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The page setup was not changed.</source>
        <translation>%1<byte value="xd"/>
La configuración de página no se cambió.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPlot</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Trazar línea</translation>
    </message>
    <message>
        <source>Print Value</source>
        <translation>Mostrar valores</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Club %1: %2</source>
        <extracomment>One point of a chart series read out: the club (its number in the sheet) and its value</extracomment>
        <translation>Palo %1: %2</translation>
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
        <translation>No hay series trazadas.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPrintView</name>
    <message>
        <source>Velorim - Print Preview</source>
        <translation>Velorim - Vista previa</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Guardar PDF...</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer &quot;%1&quot; did not accept it.</source>
        <translation>No se pudo imprimir la página: la impresora &quot;%1&quot; no la aceptó.</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer did not finish it.</source>
        <translation>No se pudo imprimir la página: la impresora no la terminó.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>Archivos PDF(*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be saved: %1</source>
        <translation>No se pudo guardar el archivo PDF: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the page as a PDF file instead?</source>
        <translation>No hay ninguna impresora instalada. ¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>The paper size of the printer is not known.</source>
        <translation>Se desconoce el tamaño de papel de la impresora.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSplash</name>
    <message>
        <source>Ver:%1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source>Product ID:%1</source>
        <translation>ID de producto: %1</translation>
    </message>
    <message>
        <source>Product picture</source>
        <translation>Imagen del producto</translation>
    </message>
    <message>
        <source>Velorim is a tool for club builders; always check a club on a scale and an MOI meter before final assembly.</source>
        <translation>Velorim es una herramienta para armadores de palos; compruebe siempre cada palo con una balanza y un medidor de MOI antes del armado final.</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSpreadPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview toolbar</source>
        <translation>Barra de vista previa</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
</TS>
