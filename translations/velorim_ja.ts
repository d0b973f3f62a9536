<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>基準クラブMOIは「0」より大きい値にしてください。</translation>
    </message>
    <message>
        <source>Parameter Input Error!</source>
        <translation>パラメーター入力エラー！</translation>
    </message>
    <message>
        <source>The Clubs(%1) weight port input is incorrect.<byte value="xd"/>
It must be equal to &apos;0&apos; and not larger than club length - 5 inches.</source>
        <extracomment>%1 is the row number. The line break (<byte value="xd"/>
) splits the message into two lines.</extracomment>
        <translation>クラブ(%1)のウェイトポートの入力が正しくありません。<byte value="xd"/>
「0」以上、かつクラブ長さ - 5インチ以下にしてください。</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Club %1</source>
        <extracomment>The label under a club&apos;s line on the chart; %1 is the club&apos;s number as typed.</extracomment>
        <translation>クラブ %1</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Club No.</source>
        <translation>番手</translation>
    </message>
    <message>
        <source>Club MOI (kg-cm^2)</source>
        <translation>クラブMOI (kg-cm^2)</translation>
    </message>
    <message>
        <source>Club Length (inch)</source>
        <translation>クラブ長さ (inch)</translation>
    </message>
    <message>
        <source>Weight Port (inch)</source>
        <translation>ウェイトポート (inch)</translation>
    </message>
    <message>
        <source>Grams (+/-)</source>
        <translation>グラム (+/-)</translation>
    </message>
    <message>
        <source>Club MOI Headless (kg-cm^2)</source>
        <translation>ヘッドなしクラブMOI (kg-cm^2)</translation>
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
        <translation>ヘッド重量 (gram)</translation>
    </message>
    <message>
        <source>Tip Trim (inch)</source>
        <translation>チップカット (inch)</translation>
    </message>
    <message>
        <source>Adjusted MOI (kg-cm^2)</source>
        <translation>調整後MOI (kg-cm^2)</translation>
    </message>
    <message>
        <source>Length+/- (inch)</source>
        <translation>長さ+/- (inch)</translation>
    </message>
    <message>
        <source>Errors (%)</source>
        <translation>誤差 (%)</translation>
    </message>
    <message>
        <source>Butt Trim (inch)</source>
        <translation>バットカット (inch)</translation>
    </message>
    <message>
        <source>Balance Point     (inch)</source>
        <translation>バランスポイント     (inch)</translation>
    </message>
    <message>
        <source>Club Weight (gram)</source>
        <translation>クラブ重量 (gram)</translation>
    </message>
    <message>
        <source>Gram+/-</source>
        <translation>グラム+/-</translation>
    </message>
    <message>
        <source>Swing Weight</source>
        <translation>スイングウェイト</translation>
    </message>
    <message>
        <source>COP     (grip end)</source>
        <translation>COP     (グリップエンド)</translation>
    </message>
    <message>
        <source>COP     (sole end)</source>
        <translation>COP     (ソール端)</translation>
    </message>
</context>
<context>
    <name>ComponentMatching</name>
    <message>
        <source>Out Of Range</source>
        <translation>範囲外</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Mass Adjustment Datas</source>
        <translation>重量調整データ</translation>
    </message>
    <message>
        <source>Trim Adjustment Datas</source>
        <translation>カット調整データ</translation>
    </message>
    <message>
        <source>BP MOI</source>
        <translation>BP MOI</translation>
    </message>
    <message>
        <source>BP MOI Datas</source>
        <translation>BP MOIデータ</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Weight&apos;, continue?</source>
        <translation>「重量によるMOIマッチング」のデータがすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Length&apos;, continue?</source>
        <translation>「長さによるMOIマッチング」のデータがすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;Swing Weight Calculation&apos;, continue?</source>
        <translation>「スイングウェイト計算」のデータがすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; has changes that are not saved. Save them?</source>
        <extracomment>%1 is the sheet&apos;s tab caption, %2 its file name.</extracomment>
        <translation>シート「%1」には保存されていない変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; (%2) has changes that are not saved. Save them?</source>
        <translation>シート「%1」(%2) には保存されていない変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>The file type is not correct!</source>
        <translation>ファイルの種類が正しくありません！</translation>
    </message>
    <message>
        <source>The file type is not support!</source>
        <translation>このファイルの種類はサポートされていません！</translation>
    </message>
    <message>
        <source>Velorim worksheets</source>
        <translation>Velorim ワークシート</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>通常のファイルではなくパイプ (FIFO) です</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切っています</translation>
    </message>
    <message>
        <source>the file is larger than the system allows here (the disk may be full)</source>
        <translation>ファイルがこの場所でシステムが許す大きさを超えています (ディスクがいっぱいの可能性があります)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>シンボリックリンクが循環しています</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>another save of the same file is under way</source>
        <translation>同じファイルの別の保存が実行中です</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any sheet holds</source>
        <translation>%1 MB を超えており、シートのデータとしては大きすぎます</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ファイル %1 を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>its name cannot be used</source>
        <translation>その名前は使用できません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it was refused (&quot;it is a pipe (FIFO), not a regular file&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files (permission denied), and a save writes its new content beside the file first</source>
        <extracomment>%1 is the folder that holds the file being saved.</extracomment>
        <translation>フォルダー %1 には新しいファイルを作成できません (アクセス権がありません)。保存では新しい内容をまずファイルの隣に書き込みます</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path where a folder should be.</extracomment>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <extracomment>%1 is a folder, %2 why it could not be made (&quot;permission denied&quot;).</extracomment>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is not text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>its line %1 opens a section without closing it</source>
        <translation>%1行目のセクションが閉じられていません</translation>
    </message>
    <message>
        <source>its line %1 is neither a section, a setting nor a comment</source>
        <translation>%1行目がセクション、設定、コメントのいずれでもありません</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>The Club Length must be between 25 to 50 inches.</source>
        <translation>クラブ長さは25～50インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The maximun is 50 inches.</source>
        <translation>最大値は50インチです。</translation>
    </message>
    <message>
        <source>The Shafting depth must be between 0.5 to 5 inches.</source>
        <translation>シャフト挿入深さは0.5～5インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Hosel To Sole length must be between 2 to 8 inches.</source>
        <translation>ホーゼル～ソール長は2～8インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Head Weight must be between 200 to 500 grams.</source>
        <translation>ヘッド重量は200～500グラムの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Length +/- must be between -10 to 10 inches.</source>
        <translation>長さ +/- は-10～10インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Club Length must be between 35 to 50 inches.</source>
        <translation>クラブ長さは35～50インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Balance Point must be between 25 to 40 inches.</source>
        <translation>バランスポイントは25～40インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Club Weight must be between 200 to 500 grams.</source>
        <translation>クラブ重量は200～500グラムの範囲で入力してください。</translation>
    </message>
    <message>
        <source>The Headless MOI must be greater than &apos;0&apos;.</source>
        <translation>ヘッドなしMOIは「0」より大きい値にしてください。</translation>
    </message>
    <message>
        <source>&gt;  0</source>
        <translation>&gt;  0</translation>
    </message>
    <message>
        <source>Shaft length must be between 30 to 50 inches.</source>
        <translation>シャフト長さは30～50インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>Between 30 to 50 inches</source>
        <translation>30～50インチ</translation>
    </message>
    <message>
        <source>The Shaft Tip length must be between 1 to 3 inches.</source>
        <translation>シャフトのチップ長さは1～3インチの範囲で入力してください。</translation>
    </message>
    <message>
        <source>Between 1 to 3 inches</source>
        <translation>1～3インチ</translation>
    </message>
    <message>
        <source>The Shaft tip weight length must be between 1 to 5 grams.</source>
        <translation>シャフトのチップ重量は1～5グラムの範囲で入力してください。</translation>
    </message>
    <message>
        <source>Between 1 to 5 grams</source>
        <translation>1～5グラム</translation>
    </message>
    <message>
        <source>Club Length:</source>
        <translation>クラブ長さ:</translation>
    </message>
    <message>
        <source>Between 25 to 50 inches</source>
        <translation>25～50インチ</translation>
    </message>
    <message>
        <source>And &lt; Club Length.</source>
        <translation>かつ &lt; クラブ長さ</translation>
    </message>
    <message>
        <source>Shafting depth:</source>
        <translation>シャフト挿入深さ:</translation>
    </message>
    <message>
        <source>Between 0.5 to 5 inches</source>
        <translation>0.5～5インチ</translation>
    </message>
    <message>
        <source>Hosel To Sole:</source>
        <translation>ホーゼル～ソール長:</translation>
    </message>
    <message>
        <source>Between 2 to 8 inches</source>
        <translation>2～8インチ</translation>
    </message>
    <message>
        <source>Head Weight:</source>
        <translation>ヘッド重量:</translation>
    </message>
    <message>
        <source>Between 200 to 500 grams</source>
        <translation>200～500グラム</translation>
    </message>
    <message>
        <source>Between 35 to 50 inches</source>
        <translation>35～50インチ</translation>
    </message>
    <message>
        <source>Balance Point:</source>
        <translation>バランスポイント:</translation>
    </message>
    <message>
        <source>Between 25 to 35 inches</source>
        <translation>25～35インチ</translation>
    </message>
    <message>
        <source>Club Weight:</source>
        <translation>クラブ重量:</translation>
    </message>
    <message>
        <source>%1 is too large or too small. %2 takes a number from %3 to %4, or nothing.</source>
        <extracomment>%1 is what was typed, %2 the column&apos;s caption, %3 and %4 the lowest and highest number it takes.</extracomment>
        <translation>%1 は大きすぎるか小さすぎます。%2 には %3～%4 の数値を入力するか、空欄にしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing; write decimals with a point (0.5).</source>
        <translation>「%1」は数値ではありません。%2 には %3～%4 の数値を入力するか、空欄にしてください。小数は小数点「.」で入力してください (0.5)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing.</source>
        <translation>「%1」は数値ではありません。%2 には %3～%4 の数値を入力するか、空欄にしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Favorite Club MOI takes the favourite club&apos;s MOI as one number, for example 2750 or 0.2065, with a point for decimals.</source>
        <translation>「%1」は数値ではありません。基準クラブMOIには基準クラブのMOIを1つの数値で入力してください (例: 2750 または 0.2065、小数は小数点「.」で)。</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>ヘッドなしクラブMOI</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>シャフト長さ</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>チップ長さ</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>チップ重量</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly: the file would give it back as %2. %3 keeps every number from %4 to %5 exactly.</source>
        <extracomment>%1 is what was typed, %2 the number a saved file would give back, %3 the column&apos;s caption, %4 and %5 the lowest and highest number the file keeps exactly.</extracomment>
        <translation>%1 は正確に保存できません。ファイルからは %2 として読み込まれます。%3 で正確に保存できるのは %4～%5 の数値です。</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: every whole number up to %3 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 the largest whole number the file keeps exactly.</extracomment>
        <translation>%1 は正確に保存できません。%2 の有効桁数は約7桁です。整数は %3 まで正確に保存されます。</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: with %3 decimals, every number up to %4 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 how many decimals it has, %4 the largest number of that many decimals the file keeps exactly.</extracomment>
        <translation>%1 は正確に保存できません。%2 の有効桁数は約7桁です。小数点以下 %3 桁の数値は %4 まで正確に保存されます。</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>基準クラブMOI</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompter</name>
    <message>
        <source>&amp;Calculate First</source>
        <translation>先に計算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print As It Is</source>
        <translation>このまま印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>変更を破棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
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
        <translation>ファイルが書き込み用に開かれていません。</translation>
    </message>
    <message>
        <source>The page layout could not be set.</source>
        <translation>ページレイアウトを設定できませんでした。</translation>
    </message>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>PDFのページを開始できませんでした。</translation>
    </message>
    <message>
        <source>The PDF page could not be finished.</source>
        <translation>PDFのページを完了できませんでした。</translation>
    </message>
</context>
<context>
    <name>PlotSeries</name>
    <message>
        <source>Club MOI</source>
        <translation>クラブMOI</translation>
    </message>
    <message>
        <source>Club Length</source>
        <translation>クラブ長さ</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Gram +/-</source>
        <translation>グラム +/-</translation>
    </message>
    <message>
        <source>Plot For Assembled Clubs</source>
        <translation>完成クラブのプロット</translation>
    </message>
    <message>
        <source>Weight Point</source>
        <translation>ウェイト位置</translation>
    </message>
    <message>
        <source>Plot For MOI Matching By Length</source>
        <translation>長さによるMOIマッチングのプロット</translation>
    </message>
    <message>
        <source>Length +/-</source>
        <translation>長さ +/-</translation>
    </message>
    <message>
        <source>Plot For Component MOI Matching</source>
        <translation>コンポーネントMOIマッチングのプロット</translation>
    </message>
    <message>
        <source>Row(%1) Invalid data input!</source>
        <translation>行(%1): 入力データが無効です！</translation>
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
        <translation>ページ幅</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>ページ高さ</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <source>Two Pages</source>
        <translation>2ページ</translation>
    </message>
    <message>
        <source>Three Pages</source>
        <translation>3ページ</translation>
    </message>
    <message>
        <source>Four Pages</source>
        <translation>4ページ</translation>
    </message>
    <message>
        <source>Six Pages</source>
        <translation>6ページ</translation>
    </message>
</context>
<context>
    <name>PrintHeader</name>
    <message>
        <source>Club Set: </source>
        <translation>クラブセット: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>備考: </translation>
    </message>
    <message>
        <source>Favorite MOI: </source>
        <translation>基準MOI: </translation>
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
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt固有のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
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
        <translation>AppName は空にできません</translation>
    </message>
    <message>
        <source>Section may not be empty</source>
        <translation>セクションは空にできません</translation>
    </message>
    <message>
        <source>Key may not be empty</source>
        <translation>キーは空にできません</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings take</source>
        <translation>1 MB を超えており、設定としては大きすぎます</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. Nor could it be set aside: %3. The program goes on with its default settings and cannot keep new ones.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 why it could not be moved.</extracomment>
        <translation>設定ファイル %1 を読み込めませんでした: %2。退避することもできませんでした: %3。プログラムは既定の設定で続行しますが、新しい設定は保存できません。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. It has been set aside as %3, and the program goes on with its default settings.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 the new name it was moved to.</extracomment>
        <translation>設定ファイル %1 を読み込めませんでした: %2。ファイルは %3 として退避し、プログラムは既定の設定で続行します。</translation>
    </message>
    <message>
        <source>Registry data not a string</source>
        <translation>レジストリのデータが文字列ではありません</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The program goes on with its default settings.</source>
        <translation>設定ファイル %1 を読み込めませんでした: %2。プログラムは既定の設定で続行します。</translation>
    </message>
    <message>
        <source>Could not open registry section</source>
        <translation>レジストリのセクションを開けませんでした</translation>
    </message>
    <message>
        <source>Could not open/create registry section</source>
        <translation>レジストリのセクションを開く/作成することができませんでした</translation>
    </message>
    <message>
        <source>Could not set key value</source>
        <translation>キーの値を設定できませんでした</translation>
    </message>
    <message>
        <source>another copy of the program kept its lock file %1 too long</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>別に起動しているプログラムがロックファイル %1 を長く保持しすぎています</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files, and a change of the settings makes its lock file there</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>フォルダー %1 には新しいファイルを作成できません。設定の変更ではそこにロックファイルを作成します</translation>
    </message>
    <message>
        <source>its lock file %1 could not be made</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>ロックファイル %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>ロックファイル %1 は通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>SheetCalculation</name>
    <message>
        <source>The club matched.</source>
        <translation>クラブをマッチングしました。</translation>
    </message>
    <message>
        <source>No club matched: no row has every value the calculation needs.</source>
        <translation>マッチングしたクラブはありません: 計算に必要な値がすべてそろった行がありません。</translation>
    </message>
    <message>
        <source>No club matched: no length change within 8 inches reaches the favorite MOI.</source>
        <translation>マッチングしたクラブはありません: 8インチ以内の長さ変更では基準MOIに届きません。</translation>
    </message>
    <message>
        <source>No club matched: the weight port of every club was refused.</source>
        <translation>マッチングしたクラブはありません: すべてのクラブのウェイトポートが受け付けられませんでした。</translation>
    </message>
    <message>
        <source>Nothing calculated: %1</source>
        <translation>計算しませんでした: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a club whose Club No. cell is empty; %1 is its row number.</extracomment>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Stands between two clubs in a list of clubs.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of the line that says what a calculation did.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends the line that says what a calculation did.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>1 swing weight is out of range: %1</source>
        <translation>1本のスイングウェイトが範囲外です: %1</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be re-checked.</source>
        <translation>入力エラーで停止しました: クラブを再確認できませんでした。</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be matched.</source>
        <translation>入力エラーで停止しました: クラブをマッチングできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error before every club was re-checked: %1 of %n clubs match with their Length +/-.</source>
        <translation>
            <numerusform>入力エラーで停止しました(すべてのクラブを再確認する前): %n本中%1本が長さ +/- でマッチしています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error: %1 of %n clubs matched before it.</source>
        <translation>
            <numerusform>入力エラーで停止しました: それまでに%n本中%1本をマッチングしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The club matches with its Length +/-.</source>
        <translation>クラブは長さ +/- でマッチしています。</translation>
    </message>
    <message>
        <source>The club does not match with its Length +/-.</source>
        <translation>クラブは長さ +/- ではマッチしていません。</translation>
    </message>
    <message>
        <source>The club could not be matched.</source>
        <translation>クラブをマッチングできませんでした。</translation>
    </message>
    <message>
        <source>The club matched; its swing weight is out of range.</source>
        <translation>クラブをマッチングしました。スイングウェイトが範囲外です。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs match with their Length +/-</source>
        <translation>
            <numerusform>%n本中%1本が長さ +/- でマッチしています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs matched</source>
        <translation>
            <numerusform>%n本中%1本をマッチングしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not match: %1</source>
        <translation>
            <numerusform>%n本はマッチしていません: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be matched: %1</source>
        <translation>
            <numerusform>%n本はマッチングできませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends a long list of clubs: %1 is the clubs named, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 ほか%n本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing weights are out of range: %1</source>
        <extracomment>%n is at least 2; %1 lists the clubs.</extracomment>
        <translation>
            <numerusform>%n本のスイングウェイトが範囲外です: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds more text than the file can keep (%3 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the most bytes a text may take.</extracomment>
        <translation>%2行目のセル「%1」の文字がファイルに保存できる量 (%3 バイト) を超えているため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>The %1 box holds more text than the file can keep (%2 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 the most bytes a text may take.</extracomment>
        <translation>「%1」欄の文字がファイルに保存できる量 (%2 バイト) を超えているため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 is not a number, so the sheet was not saved.</source>
        <translation>%2行目のセル「%1」が数値ではないため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds a number too large for the file, so the sheet was not saved.</source>
        <translation>%2行目のセル「%1」の数値がファイルに保存するには大きすぎるため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>The %1 box holds a number too large for the file, so the sheet was not saved.</source>
        <translation>「%1」欄の数値がファイルに保存するには大きすぎるため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません！</translation>
    </message>
    <message>
        <source>File Type not Supported</source>
        <translation>サポートされていないファイルの種類です</translation>
    </message>
    <message>
        <source>The Set Rows choice is not between %1 and %2, so the sheet was not saved.</source>
        <translation>行数設定が%1～%2の範囲にないため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>The sheet has more rows than its Set Rows choice, so the sheet was not saved.</source>
        <translation>シートの行数が行数設定より多いため、シートを保存しませんでした。</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>基準クラブMOI</translation>
    </message>
    <message>
        <source>Favorite Club</source>
        <translation>基準クラブ</translation>
    </message>
    <message>
        <source>Club Set</source>
        <translation>クラブセット</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>ヘッドなしクラブMOI</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>シャフト長さ</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>チップ重量</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>チップ長さ</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <extracomment>A cell of the table: %1 is the row number, %2 the column&apos;s caption.</extracomment>
        <translation>%1行目、%2</translation>
    </message>
    <message>
        <source>Save anyway, with &quot;?&quot; for each character the file cannot keep? Choose No to save nothing and change the text first.</source>
        <extracomment>Follows the list of texts a save would change; Yes saves them with &quot;?&quot;, No saves nothing.</extracomment>
        <translation>それでも保存しますか？ ファイルに保存できない文字は 1 文字ずつ「?」になります。「いいえ」を選ぶと何も保存せず、先にテキストを修正できます。</translation>
    </message>
    <message>
        <source>The %1 box cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%2&quot; would come back as &quot;%3&quot;.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 its text as typed, %3 as the file would give it back.</extracomment>
        <translation>「%1」欄は入力どおりに保存できません。ワークシートファイルには西ヨーロッパの文字しか保存できないため、「%2」はファイルからは「%3」として読み込まれます。</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%3&quot; would come back as &quot;%4&quot;.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the text as typed, %4 as the file would give it back.</extracomment>
        <translation>%2行目のセル「%1」は入力どおりに保存できません。ワークシートファイルには西ヨーロッパの文字しか保存できないため、「%3」はファイルからは「%4」として読み込まれます。</translation>
    </message>
    <message>
        <source>These texts cannot be saved as typed: worksheet files keep only Western European characters, and each would come back changed:</source>
        <translation>次のテキストは入力どおりに保存できません。ワークシートファイルには西ヨーロッパの文字しか保存できないため、ファイルからはそれぞれ変わって読み込まれます:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would come back as &quot;%3&quot;</source>
        <extracomment>One line of a list: %1 is where the text is (a box, or a row and column), %2 the text as typed, %3 as the file would give it back.</extracomment>
        <translation>%1: 「%2」は「%3」として読み込まれます</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends the list of texts a save would change when it is too long to show whole.</extracomment>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Worksheet files keep only Western European characters: this text would be saved as &quot;%1&quot;.</source>
        <extracomment>The tip of a box or cell whose text holds characters a worksheet file cannot keep; %1 is the text as the file would give it back.</extracomment>
        <translation>ワークシートファイルには西ヨーロッパの文字しか保存できません。このテキストは「%1」として保存されます。</translation>
    </message>
</context>
<context>
    <name>SheetKind</name>
    <message>
        <source>Assembled Club MOI</source>
        <translation>完成クラブMOI</translation>
    </message>
    <message>
        <source>MOI Matching by Length</source>
        <translation>長さによるMOIマッチング</translation>
    </message>
    <message>
        <source>Component MOI Matching</source>
        <translation>コンポーネントMOIマッチング</translation>
    </message>
</context>
<context>
    <name>SheetPrintJob</name>
    <message>
        <source>PDF File (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed, so the sheet cannot be printed.<byte value="xd"/>
Save the pages as a PDF file instead?</source>
        <translation>プリンターがインストールされていないため、シートを印刷できません。<byte value="xd"/>
代わりにページを PDF ファイルとして保存しますか？</translation>
    </message>
</context>
<context>
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation>グレーの斜体の結果は未更新です: 前回の計算以降に入力が変更されています。</translation>
    </message>
    <message>
        <source>The margins leave no room on the paper.</source>
        <translation>余白が大きすぎて、用紙に印刷できる領域がありません。</translation>
    </message>
    <message>
        <source>The margins leave too little room across the paper for the widest column of the sheet.</source>
        <translation>余白が大きすぎて、シートの最も幅の広い列が用紙の横幅に収まりません。</translation>
    </message>
    <message>
        <source>The margins leave too little room down the paper for the header and one row of the sheet.</source>
        <translation>余白が大きすぎて、ヘッダーとシートの1行分が用紙の縦方向に収まりません。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The printed page&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Nothing was printed: the first page (%1) comes after the last page (%2).</source>
        <translation>何も印刷しませんでした: 開始ページ (%1) が終了ページ (%2) より後になっています。</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has 1 page, so there is no page %1.</source>
        <extracomment>%1 is the page asked for.</extracomment>
        <translation>何も印刷しませんでした: 印刷物は1ページだけなので、%1ページはありません。</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, so there is no page %2.</source>
        <extracomment>%1 is how many pages the printout has, %2 the page asked for.</extracomment>
        <translation>何も印刷しませんでした: 印刷物は%1ページなので、%2ページはありません。</translation>
    </message>
    <message>
        <source>The printer does not take this paper and orientation.</source>
        <translation>プリンターがこの用紙と向きに対応していません。</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンターを開始できませんでした。</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>プリンターが新しいページを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The printer could not finish the print.</source>
        <translation>プリンターが印刷を完了できませんでした。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Later starts of Velorim open windows of their own: %1</source>
        <extracomment>Said in the status bar when this window cannot be found by later starts.</extracomment>
        <translation>この後に起動した Velorim はそれぞれ別のウィンドウを開きます: %1</translation>
    </message>
    <message>
        <source>the folder for its socket, %1, is not an absolute path.</source>
        <translation>ソケット用のフォルダー %1 が絶対パスではありません。</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2.</source>
        <translation>フォルダー %1 を作成できませんでした: %2。</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user.</source>
        <translation>フォルダー %1 は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>other users may open the folder %1.</source>
        <translation>フォルダー %1 は他のユーザーも開けます。</translation>
    </message>
    <message>
        <source>there is no private folder for its socket.</source>
        <translation>ソケット用の専用フォルダーがありません。</translation>
    </message>
    <message>
        <source>the name of its socket, %1, is too long.</source>
        <translation>ソケット名 %1 が長すぎます。</translation>
    </message>
    <message>
        <source>something else has the name of its socket, %1.</source>
        <translation>ソケット名 %1 は既に別のものが使っています。</translation>
    </message>
    <message>
        <source>its socket %1 could not be made: %2.</source>
        <translation>ソケット %1 を作成できませんでした: %2。</translation>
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
        <translation>ゴルフクラブビルダーのためのMOIマッチング。
ワークシートファイルは種類ごとのタブで開きます:
  .cm1  完成クラブMOI
  .cm2  長さによるMOIマッチング
  .cm3  コンポーネントMOIマッチング</translation>
    </message>
    <message>
        <source>Start a window of its own, even when one is running.</source>
        <translation>すでに起動していても、別のウィンドウで起動します。</translation>
    </message>
    <message>
        <source>Worksheet files to open.</source>
        <translation>開くワークシートファイル。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file arguments; the same word as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>velorim::gui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;The help pages are missing from this copy of Velorim.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ヘルプ&lt;/h2&gt;&lt;p&gt;この Velorim にはヘルプページが含まれていません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is in English for now.</source>
        <translation>このページは現在英語のみです。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Velorim will speak the system&apos;s language from its next start.</source>
        <translation>次回の起動から、Velorim はシステムの言語で表示されます。</translation>
    </message>
    <message>
        <source>Velorim will speak %1 from its next start.</source>
        <translation>次回の起動から、Velorim は %1 で表示されます。</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of the system&apos;s language for its next start.</source>
        <translation>システムの言語の選択を次回の起動のために保存できませんでした。</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of %1 for its next start.</source>
        <translation>%1 の選択を次回の起動のために保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::PrintDlg</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>選択したセル</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>現在のページ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ指定</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>開始ページ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>終了ページ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>印刷オプション</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>列見出し</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>行見出し</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>外枠</translation>
    </message>
    <message>
        <source>Data Cells Only</source>
        <translation>データセルのみ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Nothing was printed: a page box does not hold a page number.</source>
        <translation>何も印刷しませんでした: ページ欄にページ番号が入っていません。</translation>
    </message>
    <message>
        <source>The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on %1: the paper &quot;%2&quot; chosen in Printer Setup is not used.</source>
        <extracomment>%1 is the paper the sheet keeps, %2 the one chosen in Printer Setup.</extracomment>
        <translation>シートは Letter、Legal、A4、A5 の用紙にしか印刷できないため、%1 のままです: プリンターの設定で選んだ用紙「%2」は使われません。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper and orientation chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
プリンターの設定で選んだ用紙と向きは反映されませんでした。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper, orientation and margins chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
プリンターの設定で選んだ用紙、向き、余白は反映されませんでした。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>メニューをクリア(&amp;C)</translation>
    </message>
</context>
<context>
    <name>velorim::gui::SheetDocument</name>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetGrid</name>
    <message>
        <source>The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so that the block fits?</source>
        <translation>貼り付けたブロックは%1行目まで達しますが、行数設定は%2です。ブロックが収まるように行数設定を%3にしますか？</translation>
    </message>
    <message>
        <source>Row %1, %2: a result, worked out by Calculate; not pasted.</source>
        <translation>%1行目、%2: 計算で求める結果のため、貼り付けませんでした。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Cell Edit</source>
        <translation>セル編集</translation>
    </message>
    <message>
        <source>1 row of the block was not pasted: the sheet ends at row %1.</source>
        <translation>ブロックの1行を貼り付けませんでした: シートは%1行目で終わりです。</translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted: the sheet ends at row %2.</source>
        <translation>ブロックの%1行を貼り付けませんでした: シートは%2行目で終わりです。</translation>
    </message>
    <message>
        <source>1 column of the block was not pasted: the sheet ends at its column %1.</source>
        <translation>ブロックの1列を貼り付けませんでした: シートは%1列目で終わりです。</translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted: the sheet ends at its column %2.</source>
        <translation>ブロックの%1列を貼り付けませんでした: シートは%2列目で終わりです。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetPage</name>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>行数設定</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Headless Club MOI:</source>
        <translation>ヘッドなしクラブMOI:</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>シャフト長さ</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>チップ長さ</translation>
    </message>
    <message>
        <source>Tip Weight:</source>
        <translation>チップ重量:</translation>
    </message>
    <message>
        <source>Club Set:</source>
        <translation>クラブセット:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>備考:</translation>
    </message>
    <message>
        <source>Set Rows:</source>
        <translation>行数設定:</translation>
    </message>
    <message>
        <source>Favorite Club:</source>
        <translation>基準クラブ:</translation>
    </message>
    <message>
        <source>Favorite Club MOI:</source>
        <translation>基準クラブMOI:</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>プロット(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>最適化(&amp;O)</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1の表</translation>
    </message>
    <message>
        <source>One row per club. Shaded columns hold results; the other columns take typing.</source>
        <translation>1行が1本のクラブです。網掛けの列は結果、その他の列は入力用です。</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>ヘッドなしクラブMOI</translation>
    </message>
    <message>
        <source>The sheet changed after this calculation: %1</source>
        <extracomment>The line of the last Calculate or Optimize (%1), once the sheet has changed since.</extracomment>
        <translation>この計算の後にシートが変更されました: %1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation>前回の計算以降に変更されています</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>%1行目、%2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a grid cell that holds nothing</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Result. Out of date: its inputs changed since the last Calculate.</source>
        <translation>結果セル。未更新: 前回の計算以降に入力が変更されています。</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入力セル</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果セル</translation>
    </message>
    <message>
        <source>%1: %2 The cell keeps its value.</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 says why its entry was refused.</extracomment>
        <translation>%1: %2 セルの値は変わりません。</translation>
    </message>
    <message>
        <source>%1: set to %2. %3</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 is its new value, %3 says why.</extracomment>
        <translation>%1: %2 に設定しました。%3</translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of cells, one a line.</extracomment>
        <translation>一部の値は入力どおりには受け付けられませんでした:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1をやり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>行数設定</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Some results on the sheet &apos;%1&apos; are out of date: their inputs changed since the last Calculate. They print in grey italics. Calculate first?</source>
        <translation>シート「%1」の一部の結果が未更新です: 前回の計算以降に入力が変更されています。これらはグレーの斜体で印刷されます。先に計算しますか？</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>ワークシート</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>印刷プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDFにエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>印刷の向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Page Margins (inch)</source>
        <translation>余白 (inch)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Preview Zoom</source>
        <translation>プレビューのズーム</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The %1 margin must be a number of inches such as 0.50.<byte value="xd"/>
The page setup was not changed.</source>
        <extracomment>%1 is the margin&apos;s side (left, right, top, bottom). Numbers keep their point: 0.50.</extracomment>
        <translation>%1余白には0.50のようにインチ単位の数値を入力してください。<byte value="xd"/>
ページ設定は変更しませんでした。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The page setup was not changed.</source>
        <translation>%1<byte value="xd"/>
ページ設定は変更しませんでした。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPlot</name>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>線を引く</translation>
    </message>
    <message>
        <source>Print Value</source>
        <translation>値を表示</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Club %1: %2</source>
        <extracomment>One point of a chart series read out: the club (its number in the sheet) and its value</extracomment>
        <translation>クラブ %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A chart series read out: its legend label, then its points</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>No series drawn.</source>
        <translation>描画された系列はありません。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPrintView</name>
    <message>
        <source>Velorim - Print Preview</source>
        <translation>Velorim - 印刷プレビュー</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>ページタイトル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDFを保存...</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>ページプレビュー</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer &quot;%1&quot; did not accept it.</source>
        <translation>ページを印刷できませんでした: プリンター「%1」が受け付けませんでした。</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer did not finish it.</source>
        <translation>ページを印刷できませんでした: プリンターが印刷を完了しませんでした。</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF ファイル(*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be saved: %1</source>
        <translation>PDF ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the page as a PDF file instead?</source>
        <translation>プリンターがインストールされていません。代わりにページを PDF ファイルとして保存しますか？</translation>
    </message>
    <message>
        <source>The paper size of the printer is not known.</source>
        <translation>プリンターの用紙サイズが不明です。</translation>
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
        <translation>製品ID: %1</translation>
    </message>
    <message>
        <source>Product picture</source>
        <translation>製品画像</translation>
    </message>
    <message>
        <source>Velorim is a tool for club builders; always check a club on a scale and an MOI meter before final assembly.</source>
        <translation>Velorim はクラブビルダーのためのツールです。最終組み立ての前に、必ず重量計とMOI計測器でクラブを確認してください。</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSpreadPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Preview toolbar</source>
        <translation>プレビューツールバー</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>ページプレビュー</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
</TS>
