<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>기준 클럽 MOI는 &apos;0&apos;보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Parameter Input Error!</source>
        <translation>매개변수 입력 오류!</translation>
    </message>
    <message>
        <source>The Clubs(%1) weight port input is incorrect.<byte value="xd"/>
It must be equal to &apos;0&apos; and not larger than club length - 5 inches.</source>
        <extracomment>%1 is the row number. The line break (<byte value="xd"/>
) splits the message into two lines.</extracomment>
        <translation>클럽(%1)의 웨이트 포트 입력이 잘못되었습니다.<byte value="xd"/>
&apos;0&apos; 이상이어야 하며 클럽 길이 - 5인치보다 크면 안 됩니다.</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Club %1</source>
        <extracomment>The label under a club&apos;s line on the chart; %1 is the club&apos;s number as typed.</extracomment>
        <translation>클럽 %1</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Club No.</source>
        <translation>클럽 번호</translation>
    </message>
    <message>
        <source>Club MOI (kg-cm^2)</source>
        <translation>클럽 MOI (kg-cm^2)</translation>
    </message>
    <message>
        <source>Club Length (inch)</source>
        <translation>클럽 길이 (inch)</translation>
    </message>
    <message>
        <source>Weight Port (inch)</source>
        <translation>웨이트 포트 (inch)</translation>
    </message>
    <message>
        <source>Grams (+/-)</source>
        <translation>그램 (+/-)</translation>
    </message>
    <message>
        <source>Club MOI Headless (kg-cm^2)</source>
        <translation>헤드 제외 클럽 MOI (kg-cm^2)</translation>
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
        <translation>헤드 무게 (gram)</translation>
    </message>
    <message>
        <source>Tip Trim (inch)</source>
        <translation>팁 커팅 (inch)</translation>
    </message>
    <message>
        <source>Adjusted MOI (kg-cm^2)</source>
        <translation>조정 MOI (kg-cm^2)</translation>
    </message>
    <message>
        <source>Length+/- (inch)</source>
        <translation>길이+/- (inch)</translation>
    </message>
    <message>
        <source>Errors (%)</source>
        <translation>오차 (%)</translation>
    </message>
    <message>
        <source>Butt Trim (inch)</source>
        <translation>버트 커팅 (inch)</translation>
    </message>
    <message>
        <source>Balance Point     (inch)</source>
        <translation>밸런스 포인트     (inch)</translation>
    </message>
    <message>
        <source>Club Weight (gram)</source>
        <translation>클럽 무게 (gram)</translation>
    </message>
    <message>
        <source>Gram+/-</source>
        <translation>그램+/-</translation>
    </message>
    <message>
        <source>Swing Weight</source>
        <translation>스윙웨이트</translation>
    </message>
    <message>
        <source>COP     (grip end)</source>
        <translation>COP     (그립 기준)</translation>
    </message>
    <message>
        <source>COP     (sole end)</source>
        <translation>COP     (솔 기준)</translation>
    </message>
</context>
<context>
    <name>ComponentMatching</name>
    <message>
        <source>Out Of Range</source>
        <translation>범위 초과</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Mass Adjustment Datas</source>
        <translation>무게 조정 데이터</translation>
    </message>
    <message>
        <source>Trim Adjustment Datas</source>
        <translation>커팅 조정 데이터</translation>
    </message>
    <message>
        <source>BP MOI</source>
        <translation>BP MOI</translation>
    </message>
    <message>
        <source>BP MOI Datas</source>
        <translation>BP MOI 데이터</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Weight&apos;, continue?</source>
        <translation>&apos;무게 조정 MOI 매칭&apos;의 모든 데이터가 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;MOI Matching by Length&apos;, continue?</source>
        <translation>&apos;길이 조정 MOI 매칭&apos;의 모든 데이터가 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This will erase all the datas for the &apos;Swing Weight Calculation&apos;, continue?</source>
        <translation>&apos;스윙웨이트 계산&apos;의 모든 데이터가 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; has changes that are not saved. Save them?</source>
        <extracomment>%1 is the sheet&apos;s tab caption, %2 its file name.</extracomment>
        <translation>&apos;%1&apos; 시트에 저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The sheet &apos;%1&apos; (%2) has changes that are not saved. Save them?</source>
        <translation>&apos;%1&apos; 시트(%2)에 저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The file type is not correct!</source>
        <translation>파일 형식이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>The file type is not support!</source>
        <translation>지원하지 않는 파일 형식입니다!</translation>
    </message>
    <message>
        <source>Velorim worksheets</source>
        <translation>Velorim 워크시트</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더임</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>일반 파일이 아니라 파이프(FIFO)임</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>일반 파일이 아니라 장치임</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>일반 파일이 아니라 소켓임</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>디스크 할당량을 모두 사용함</translation>
    </message>
    <message>
        <source>the file is larger than the system allows here (the disk may be full)</source>
        <translation>이곳에서 시스템이 허용하는 것보다 파일이 큼(디스크가 가득 찼을 수 있음)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부됨</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용임</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>디스크에서 입출력 오류가 보고됨</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>폴더가 존재하지 않음</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>심볼릭 링크가 순환 고리를 이룸</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>이름이 너무 김</translation>
    </message>
    <message>
        <source>another save of the same file is under way</source>
        <translation>같은 파일을 저장하는 다른 작업이 진행 중임</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any sheet holds</source>
        <translation>%1 MB보다 커서 어떤 시트의 크기도 넘어섬</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>존재하지 않음</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>파일 %1을(를) 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>its name cannot be used</source>
        <translation>이름을 사용할 수 없음</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it was refused (&quot;it is a pipe (FIFO), not a regular file&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files (permission denied), and a save writes its new content beside the file first</source>
        <extracomment>%1 is the folder that holds the file being saved.</extracomment>
        <translation>폴더 %1에 새 파일을 만들 수 없음(권한이 거부됨). 저장할 때 새 내용을 먼저 파일 옆에 씀</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path where a folder should be.</extracomment>
        <translation>%1은(는) 폴더가 아님</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <extracomment>%1 is a folder, %2 why it could not be made (&quot;permission denied&quot;).</extracomment>
        <translation>폴더 %1을(를) 만들 수 없음: %2</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>it is not text</source>
        <translation>텍스트가 아님</translation>
    </message>
    <message>
        <source>its line %1 opens a section without closing it</source>
        <translation>%1번째 줄에서 섹션을 열고 닫지 않음</translation>
    </message>
    <message>
        <source>its line %1 is neither a section, a setting nor a comment</source>
        <translation>%1번째 줄이 섹션도, 설정도, 주석도 아님</translation>
    </message>
</context>
<context>
    <name>InputRules</name>
    <message>
        <source>The Club Length must be between 25 to 50 inches.</source>
        <translation>클럽 길이는 25에서 50인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The maximun is 50 inches.</source>
        <translation>최대값은 50인치입니다.</translation>
    </message>
    <message>
        <source>The Shafting depth must be between 0.5 to 5 inches.</source>
        <translation>샤프트 삽입 깊이는 0.5에서 5인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Hosel To Sole length must be between 2 to 8 inches.</source>
        <translation>호젤-솔 길이는 2에서 8인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Head Weight must be between 200 to 500 grams.</source>
        <translation>헤드 무게는 200에서 500그램 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Length +/- must be between -10 to 10 inches.</source>
        <translation>길이 +/-는 -10에서 10인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Club Length must be between 35 to 50 inches.</source>
        <translation>클럽 길이는 35에서 50인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Balance Point must be between 25 to 40 inches.</source>
        <translation>밸런스 포인트는 25에서 40인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Club Weight must be between 200 to 500 grams.</source>
        <translation>클럽 무게는 200에서 500그램 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The Headless MOI must be greater than &apos;0&apos;.</source>
        <translation>헤드 제외 MOI는 &apos;0&apos;보다 커야 합니다.</translation>
    </message>
    <message>
        <source>&gt;  0</source>
        <translation>&gt;  0</translation>
    </message>
    <message>
        <source>Shaft length must be between 30 to 50 inches.</source>
        <translation>샤프트 길이는 30에서 50인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Between 30 to 50 inches</source>
        <translation>30에서 50인치 사이</translation>
    </message>
    <message>
        <source>The Shaft Tip length must be between 1 to 3 inches.</source>
        <translation>샤프트 팁 길이는 1에서 3인치 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Between 1 to 3 inches</source>
        <translation>1에서 3인치 사이</translation>
    </message>
    <message>
        <source>The Shaft tip weight length must be between 1 to 5 grams.</source>
        <translation>잘라낸 샤프트 팁 무게는 1에서 5그램 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Between 1 to 5 grams</source>
        <translation>1에서 5그램 사이</translation>
    </message>
    <message>
        <source>Club Length:</source>
        <translation>클럽 길이:</translation>
    </message>
    <message>
        <source>Between 25 to 50 inches</source>
        <translation>25에서 50인치 사이</translation>
    </message>
    <message>
        <source>And &lt; Club Length.</source>
        <translation>또한 클럽 길이보다 작아야 함.</translation>
    </message>
    <message>
        <source>Shafting depth:</source>
        <translation>샤프트 삽입 깊이:</translation>
    </message>
    <message>
        <source>Between 0.5 to 5 inches</source>
        <translation>0.5에서 5인치 사이</translation>
    </message>
    <message>
        <source>Hosel To Sole:</source>
        <translation>호젤-솔 길이:</translation>
    </message>
    <message>
        <source>Between 2 to 8 inches</source>
        <translation>2에서 8인치 사이</translation>
    </message>
    <message>
        <source>Head Weight:</source>
        <translation>헤드 무게:</translation>
    </message>
    <message>
        <source>Between 200 to 500 grams</source>
        <translation>200에서 500그램 사이</translation>
    </message>
    <message>
        <source>Between 35 to 50 inches</source>
        <translation>35에서 50인치 사이</translation>
    </message>
    <message>
        <source>Balance Point:</source>
        <translation>밸런스 포인트:</translation>
    </message>
    <message>
        <source>Between 25 to 35 inches</source>
        <translation>25에서 35인치 사이</translation>
    </message>
    <message>
        <source>Club Weight:</source>
        <translation>클럽 무게:</translation>
    </message>
    <message>
        <source>%1 is too large or too small. %2 takes a number from %3 to %4, or nothing.</source>
        <extracomment>%1 is what was typed, %2 the column&apos;s caption, %3 and %4 the lowest and highest number it takes.</extracomment>
        <translation>%1은(는) 너무 크거나 작습니다. %2에는 %3에서 %4 사이의 숫자를 입력하거나 비워 두십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing; write decimals with a point (0.5).</source>
        <translation>&quot;%1&quot;은(는) 숫자가 아닙니다. %2에는 %3에서 %4 사이의 숫자를 입력하거나 비워 두십시오. 소수는 점으로 씁니다(0.5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a number from %3 to %4, or nothing.</source>
        <translation>&quot;%1&quot;은(는) 숫자가 아닙니다. %2에는 %3에서 %4 사이의 숫자를 입력하거나 비워 두십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Favorite Club MOI takes the favourite club&apos;s MOI as one number, for example 2750 or 0.2065, with a point for decimals.</source>
        <translation>&quot;%1&quot;은(는) 숫자가 아닙니다. 기준 클럽 MOI에는 기준 클럽의 MOI를 숫자 하나로 입력합니다. 예: 2750 또는 0.2065 (소수는 점으로).</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>헤드 제외 클럽 MOI</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>샤프트 길이</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>팁 길이</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>잘라낸 팁 무게</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly: the file would give it back as %2. %3 keeps every number from %4 to %5 exactly.</source>
        <extracomment>%1 is what was typed, %2 the number a saved file would give back, %3 the column&apos;s caption, %4 and %5 the lowest and highest number the file keeps exactly.</extracomment>
        <translation>%1은(는) 정확히 저장할 수 없습니다. 파일에서 %2(으)로 다시 읽힙니다. %3은(는) %4에서 %5 사이의 숫자를 정확히 저장합니다.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: every whole number up to %3 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 the largest whole number the file keeps exactly.</extracomment>
        <translation>%1은(는) 정확히 저장할 수 없습니다. %2은(는) 유효 숫자 약 일곱 자리를 저장합니다. 정수는 %3까지 정확히 저장됩니다.</translation>
    </message>
    <message>
        <source>%1 cannot be saved exactly. %2 keeps about seven significant digits: with %3 decimals, every number up to %4 is kept exactly.</source>
        <extracomment>%1 is what was typed, %2 the box&apos;s name, %3 how many decimals it has, %4 the largest number of that many decimals the file keeps exactly.</extracomment>
        <translation>%1은(는) 정확히 저장할 수 없습니다. %2은(는) 유효 숫자 약 일곱 자리를 저장합니다. 소수점 이하 %3자리의 숫자는 %4까지 정확히 저장됩니다.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>기준 클럽 MOI</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompter</name>
    <message>
        <source>&amp;Calculate First</source>
        <translation>먼저 계산(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print As It Is</source>
        <translation>그대로 인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>버리기(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation>레터</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>리갈</translation>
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
        <translation>파일이 쓰기용으로 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>The page layout could not be set.</source>
        <translation>페이지 레이아웃을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>PDF 페이지를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The PDF page could not be finished.</source>
        <translation>PDF 페이지를 마칠 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PlotSeries</name>
    <message>
        <source>Club MOI</source>
        <translation>클럽 MOI</translation>
    </message>
    <message>
        <source>Club Length</source>
        <translation>클럽 길이</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Gram +/-</source>
        <translation>그램 +/-</translation>
    </message>
    <message>
        <source>Plot For Assembled Clubs</source>
        <translation>조립 클럽 그래프</translation>
    </message>
    <message>
        <source>Weight Point</source>
        <translation>웨이트 포인트</translation>
    </message>
    <message>
        <source>Plot For MOI Matching By Length</source>
        <translation>길이 조정 MOI 매칭 그래프</translation>
    </message>
    <message>
        <source>Length +/-</source>
        <translation>길이 +/-</translation>
    </message>
    <message>
        <source>Plot For Component MOI Matching</source>
        <translation>컴포넌트 MOI 매칭 그래프</translation>
    </message>
    <message>
        <source>Row(%1) Invalid data input!</source>
        <translation>%1행: 잘못된 데이터 입력!</translation>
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
        <translation>페이지 너비</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>페이지 높이</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>전체 페이지</translation>
    </message>
    <message>
        <source>Two Pages</source>
        <translation>두 페이지</translation>
    </message>
    <message>
        <source>Three Pages</source>
        <translation>세 페이지</translation>
    </message>
    <message>
        <source>Four Pages</source>
        <translation>네 페이지</translation>
    </message>
    <message>
        <source>Six Pages</source>
        <translation>여섯 페이지</translation>
    </message>
</context>
<context>
    <name>PrintHeader</name>
    <message>
        <source>Club Set: </source>
        <translation>클럽 세트: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>설명: </translation>
    </message>
    <message>
        <source>Favorite MOI: </source>
        <translation>기준 MOI: </translation>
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
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>AppName may not be empty</source>
        <translation>AppName은 비워 둘 수 없음</translation>
    </message>
    <message>
        <source>Section may not be empty</source>
        <translation>섹션은 비워 둘 수 없음</translation>
    </message>
    <message>
        <source>Key may not be empty</source>
        <translation>키는 비워 둘 수 없음</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings take</source>
        <translation>1 MB보다 커서 어떤 설정보다도 훨씬 큼</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. Nor could it be set aside: %3. The program goes on with its default settings and cannot keep new ones.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 why it could not be moved.</extracomment>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2. 따로 옮겨 둘 수도 없습니다: %3. 프로그램은 기본 설정으로 계속 실행되며 새 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. It has been set aside as %3, and the program goes on with its default settings.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read, %3 the new name it was moved to.</extracomment>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2. 이 파일은 %3(으)로 따로 옮겨 두었으며, 프로그램은 기본 설정으로 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>Registry data not a string</source>
        <translation>레지스트리 데이터가 문자열이 아님</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The program goes on with its default settings.</source>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2. 프로그램은 기본 설정으로 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>Could not open registry section</source>
        <translation>레지스트리 섹션을 열 수 없음</translation>
    </message>
    <message>
        <source>Could not open/create registry section</source>
        <translation>레지스트리 섹션을 열거나 만들 수 없음</translation>
    </message>
    <message>
        <source>Could not set key value</source>
        <translation>키 값을 설정할 수 없음</translation>
    </message>
    <message>
        <source>another copy of the program kept its lock file %1 too long</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>프로그램의 다른 인스턴스가 잠금 파일 %1을(를) 너무 오래 잡고 있었음</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files, and a change of the settings makes its lock file there</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>폴더 %1에 새 파일을 만들 수 없음. 설정을 바꿀 때 그곳에 잠금 파일을 만듦</translation>
    </message>
    <message>
        <source>its lock file %1 could not be made</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>잠금 파일 %1을(를) 만들 수 없음</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>잠금 파일 %1이(가) 일반 파일이 아님</translation>
    </message>
</context>
<context>
    <name>SheetCalculation</name>
    <message>
        <source>The club matched.</source>
        <translation>클럽을 매칭했습니다.</translation>
    </message>
    <message>
        <source>No club matched: no row has every value the calculation needs.</source>
        <translation>매칭된 클럽 없음: 계산에 필요한 값을 모두 갖춘 행이 없습니다.</translation>
    </message>
    <message>
        <source>No club matched: no length change within 8 inches reaches the favorite MOI.</source>
        <translation>매칭된 클럽 없음: 8인치 이내의 길이 변경으로는 기준 MOI에 도달하지 못합니다.</translation>
    </message>
    <message>
        <source>No club matched: the weight port of every club was refused.</source>
        <translation>매칭된 클럽 없음: 모든 클럽의 웨이트 포트 값이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Nothing calculated: %1</source>
        <translation>계산된 것이 없습니다: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a club whose Club No. cell is empty; %1 is its row number.</extracomment>
        <translation>%1행</translation>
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
        <translation>스윙웨이트 1개가 범위 초과: %1</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be re-checked.</source>
        <translation>입력 오류로 중단됨: 클럽을 다시 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Stopped by an input error: the club could not be matched.</source>
        <translation>입력 오류로 중단됨: 클럽을 매칭하지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error before every club was re-checked: %1 of %n clubs match with their Length +/-.</source>
        <translation>
            <numerusform>입력 오류로 중단됨(모든 클럽을 다시 확인하기 전): 클럽 %n개 중 %1개가 길이 +/- 값으로 매칭됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped by an input error: %1 of %n clubs matched before it.</source>
        <translation>
            <numerusform>입력 오류로 중단됨: 그 전에 클럽 %n개 중 %1개를 매칭했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The club matches with its Length +/-.</source>
        <translation>클럽이 길이 +/- 값으로 매칭됩니다.</translation>
    </message>
    <message>
        <source>The club does not match with its Length +/-.</source>
        <translation>클럽이 길이 +/- 값으로 매칭되지 않습니다.</translation>
    </message>
    <message>
        <source>The club could not be matched.</source>
        <translation>클럽을 매칭하지 못했습니다.</translation>
    </message>
    <message>
        <source>The club matched; its swing weight is out of range.</source>
        <translation>클럽을 매칭했습니다. 스윙웨이트는 범위 초과입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs match with their Length +/-</source>
        <translation>
            <numerusform>클럽 %n개 중 %1개가 길이 +/- 값으로 매칭됩니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n clubs matched</source>
        <translation>
            <numerusform>클럽 %n개 중 %1개를 매칭했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not match: %1</source>
        <translation>
            <numerusform>%n개는 매칭되지 않습니다: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be matched: %1</source>
        <translation>
            <numerusform>%n개는 매칭하지 못했습니다: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends a long list of clubs: %1 is the clubs named, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing weights are out of range: %1</source>
        <extracomment>%n is at least 2; %1 lists the clubs.</extracomment>
        <translation>
            <numerusform>스윙웨이트 %n개가 범위 초과: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds more text than the file can keep (%3 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the most bytes a text may take.</extracomment>
        <translation>%2행의 &quot;%1&quot; 셀에 파일이 담을 수 있는 것(%3바이트)보다 긴 텍스트가 있어 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The %1 box holds more text than the file can keep (%2 bytes), so the sheet was not saved.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 the most bytes a text may take.</extracomment>
        <translation>%1 입력란에 파일이 담을 수 있는 것(%2바이트)보다 긴 텍스트가 있어 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 is not a number, so the sheet was not saved.</source>
        <translation>%2행의 &quot;%1&quot; 셀이 숫자가 아니어서 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 holds a number too large for the file, so the sheet was not saved.</source>
        <translation>%2행의 &quot;%1&quot; 셀의 숫자가 파일에 담기에 너무 커서 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The %1 box holds a number too large for the file, so the sheet was not saved.</source>
        <translation>%1 입력란의 숫자가 파일에 담기에 너무 커서 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>File Type not Supported</source>
        <translation>지원하지 않는 파일 형식</translation>
    </message>
    <message>
        <source>The Set Rows choice is not between %1 and %2, so the sheet was not saved.</source>
        <translation>행 수 설정이 %1에서 %2 사이가 아니어서 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The sheet has more rows than its Set Rows choice, so the sheet was not saved.</source>
        <translation>시트의 행이 행 수 설정보다 많아서 시트를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Favorite Club MOI</source>
        <translation>기준 클럽 MOI</translation>
    </message>
    <message>
        <source>Favorite Club</source>
        <translation>기준 클럽</translation>
    </message>
    <message>
        <source>Club Set</source>
        <translation>클럽 세트</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>헤드 제외 클럽 MOI</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>샤프트 길이</translation>
    </message>
    <message>
        <source>Tip Weight</source>
        <translation>잘라낸 팁 무게</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>팁 길이</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <extracomment>A cell of the table: %1 is the row number, %2 the column&apos;s caption.</extracomment>
        <translation>%1행, %2</translation>
    </message>
    <message>
        <source>Save anyway, with &quot;?&quot; for each character the file cannot keep? Choose No to save nothing and change the text first.</source>
        <extracomment>Follows the list of texts a save would change; Yes saves them with &quot;?&quot;, No saves nothing.</extracomment>
        <translation>그래도 저장하시겠습니까? 파일에 저장할 수 없는 문자는 한 글자마다 &quot;?&quot;로 바뀝니다. 아무것도 저장하지 않고 먼저 텍스트를 고치려면 아니요를 선택하십시오.</translation>
    </message>
    <message>
        <source>The %1 box cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%2&quot; would come back as &quot;%3&quot;.</source>
        <extracomment>%1 is the label of a box on the sheet, %2 its text as typed, %3 as the file would give it back.</extracomment>
        <translation>%1 입력란은 입력한 그대로 저장할 수 없습니다. 워크시트 파일에는 서유럽 문자만 저장되므로 &quot;%2&quot;은(는) 파일에서 &quot;%3&quot;(으)로 다시 읽힙니다.</translation>
    </message>
    <message>
        <source>The cell &quot;%1&quot; of row %2 cannot be saved as typed: worksheet files keep only Western European characters, and &quot;%3&quot; would come back as &quot;%4&quot;.</source>
        <extracomment>%1 is the column&apos;s caption, %2 the row number, %3 the text as typed, %4 as the file would give it back.</extracomment>
        <translation>%2행의 &quot;%1&quot; 셀은 입력한 그대로 저장할 수 없습니다. 워크시트 파일에는 서유럽 문자만 저장되므로 &quot;%3&quot;은(는) 파일에서 &quot;%4&quot;(으)로 다시 읽힙니다.</translation>
    </message>
    <message>
        <source>These texts cannot be saved as typed: worksheet files keep only Western European characters, and each would come back changed:</source>
        <translation>다음 텍스트는 입력한 그대로 저장할 수 없습니다. 워크시트 파일에는 서유럽 문자만 저장되므로 파일에서 각각 바뀌어 다시 읽힙니다:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; would come back as &quot;%3&quot;</source>
        <extracomment>One line of a list: %1 is where the text is (a box, or a row and column), %2 the text as typed, %3 as the file would give it back.</extracomment>
        <translation>%1: &quot;%2&quot;은(는) &quot;%3&quot;(으)로 다시 읽힙니다</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends the list of texts a save would change when it is too long to show whole.</extracomment>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Worksheet files keep only Western European characters: this text would be saved as &quot;%1&quot;.</source>
        <extracomment>The tip of a box or cell whose text holds characters a worksheet file cannot keep; %1 is the text as the file would give it back.</extracomment>
        <translation>워크시트 파일에는 서유럽 문자만 저장됩니다. 이 텍스트는 &quot;%1&quot;(으)로 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>SheetKind</name>
    <message>
        <source>Assembled Club MOI</source>
        <translation>조립 클럽 MOI</translation>
    </message>
    <message>
        <source>MOI Matching by Length</source>
        <translation>길이 조정 MOI 매칭</translation>
    </message>
    <message>
        <source>Component MOI Matching</source>
        <translation>컴포넌트 MOI 매칭</translation>
    </message>
</context>
<context>
    <name>SheetPrintJob</name>
    <message>
        <source>PDF File (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed, so the sheet cannot be printed.<byte value="xd"/>
Save the pages as a PDF file instead?</source>
        <translation>설치된 프린터가 없어 시트를 인쇄할 수 없습니다.<byte value="xd"/>
대신 페이지를 PDF 파일로 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SheetPrintLayout</name>
    <message>
        <source>Grey italic results are out of date: their inputs changed since the last Calculate.</source>
        <translation>회색 기울임꼴 결과는 최신이 아닙니다: 마지막 계산 이후 입력값이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>The margins leave no room on the paper.</source>
        <translation>여백 때문에 용지에 남는 공간이 없습니다.</translation>
    </message>
    <message>
        <source>The margins leave too little room across the paper for the widest column of the sheet.</source>
        <translation>여백 때문에 용지 가로에 시트의 가장 넓은 열이 들어갈 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The margins leave too little room down the paper for the header and one row of the sheet.</source>
        <translation>여백 때문에 용지 세로에 머리글과 시트의 한 행이 들어갈 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The printed page&apos;s footer: %1 is this page&apos;s number, %2 how many pages there are.</extracomment>
        <translation>%1 / %2 페이지</translation>
    </message>
    <message>
        <source>Nothing was printed: the first page (%1) comes after the last page (%2).</source>
        <translation>아무것도 인쇄하지 않았습니다: 첫 페이지(%1)가 마지막 페이지(%2)보다 뒤에 있습니다.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has 1 page, so there is no page %1.</source>
        <extracomment>%1 is the page asked for.</extracomment>
        <translation>아무것도 인쇄하지 않았습니다: 인쇄물이 1페이지뿐이므로 %1페이지는 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, so there is no page %2.</source>
        <extracomment>%1 is how many pages the printout has, %2 the page asked for.</extracomment>
        <translation>아무것도 인쇄하지 않았습니다: 인쇄물이 %1페이지이므로 %2페이지는 없습니다.</translation>
    </message>
    <message>
        <source>The printer does not take this paper and orientation.</source>
        <translation>프린터가 이 용지와 방향을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>프린터를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer refused a new page.</source>
        <translation>프린터가 새 페이지를 거부했습니다.</translation>
    </message>
    <message>
        <source>The printer could not finish the print.</source>
        <translation>프린터가 인쇄를 마치지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Later starts of Velorim open windows of their own: %1</source>
        <extracomment>Said in the status bar when this window cannot be found by later starts.</extracomment>
        <translation>이후에 시작하는 Velorim은 각자 새 창을 엽니다: %1</translation>
    </message>
    <message>
        <source>the folder for its socket, %1, is not an absolute path.</source>
        <translation>소켓용 폴더 %1이(가) 절대 경로가 아닙니다.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>폴더 %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user.</source>
        <translation>폴더 %1은(는) 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>other users may open the folder %1.</source>
        <translation>다른 사용자도 폴더 %1을(를) 열 수 있습니다.</translation>
    </message>
    <message>
        <source>there is no private folder for its socket.</source>
        <translation>소켓용 개인 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>the name of its socket, %1, is too long.</source>
        <translation>소켓 이름 %1이(가) 너무 깁니다.</translation>
    </message>
    <message>
        <source>something else has the name of its socket, %1.</source>
        <translation>다른 항목이 이미 소켓 이름 %1을(를) 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>its socket %1 could not be made: %2.</source>
        <translation>소켓 %1을(를) 만들 수 없습니다: %2.</translation>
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
        <translation>골프 클럽 빌더를 위한 MOI 매칭.
각 워크시트 파일은 해당 종류의 탭에서 열립니다:
  .cm1  조립 클럽 MOI
  .cm2  길이 조정 MOI 매칭
  .cm3  컴포넌트 MOI 매칭</translation>
    </message>
    <message>
        <source>Start a window of its own, even when one is running.</source>
        <translation>이미 실행 중인 창이 있어도 별도의 창을 시작합니다.</translation>
    </message>
    <message>
        <source>Worksheet files to open.</source>
        <translation>열 워크시트 파일.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file arguments; the same word as in &quot;[FILE...]&quot;.</extracomment>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>velorim::gui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 도움말</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>도움말 페이지</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;The help pages are missing from this copy of Velorim.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;도움말&lt;/h2&gt;&lt;p&gt;이 Velorim 사본에는 도움말 페이지가 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is in English for now.</source>
        <translation>이 페이지는 현재 영어로만 제공됩니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Velorim will speak the system&apos;s language from its next start.</source>
        <translation>Velorim은 다음 시작부터 시스템 언어를 사용합니다.</translation>
    </message>
    <message>
        <source>Velorim will speak %1 from its next start.</source>
        <translation>Velorim은 다음 시작부터 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of the system&apos;s language for its next start.</source>
        <translation>다음 시작을 위한 시스템 언어 선택을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Velorim could not keep the choice of %1 for its next start.</source>
        <translation>다음 시작을 위한 %1 선택을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::PrintDlg</name>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>페이지 범위</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>선택한 셀</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>현재 페이지</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>인쇄 옵션</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>열 머리글</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>행 머리글</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>눈금선</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Data Cells Only</source>
        <translation>데이터 셀만</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Nothing was printed: a page box does not hold a page number.</source>
        <translation>아무것도 인쇄하지 않았습니다: 페이지 입력란에 페이지 번호가 없습니다.</translation>
    </message>
    <message>
        <source>The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on %1: the paper &quot;%2&quot; chosen in Printer Setup is not used.</source>
        <extracomment>%1 is the paper the sheet keeps, %2 the one chosen in Printer Setup.</extracomment>
        <translation>시트는 Letter, Legal, A4, A5 용지에만 인쇄되므로 %1 용지를 그대로 사용합니다: 프린터 설정에서 선택한 용지 &quot;%2&quot;은(는) 사용되지 않습니다.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper and orientation chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
프린터 설정에서 선택한 용지와 방향이 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The paper, orientation and margins chosen in Printer Setup were not taken.</source>
        <translation>%1<byte value="xd"/>
프린터 설정에서 선택한 용지, 방향, 여백이 적용되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>최근 파일 없음</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>메뉴 지우기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>velorim::gui::SheetDocument</name>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetGrid</name>
    <message>
        <source>The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so that the block fits?</source>
        <translation>붙여넣은 블록이 %1행까지 이어지지만 행 수는 %2입니다. 블록이 들어가도록 행 수를 %3(으)로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Row %1, %2: a result, worked out by Calculate; not pasted.</source>
        <translation>%1행, %2: 계산으로 구하는 결과이므로 붙여넣지 않았습니다.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Cell Edit</source>
        <translation>셀 편집</translation>
    </message>
    <message>
        <source>1 row of the block was not pasted: the sheet ends at row %1.</source>
        <translation>블록의 1개 행을 붙여넣지 않았습니다: 시트는 %1행에서 끝납니다.</translation>
    </message>
    <message>
        <source>%1 rows of the block were not pasted: the sheet ends at row %2.</source>
        <translation>블록의 %1개 행을 붙여넣지 않았습니다: 시트는 %2행에서 끝납니다.</translation>
    </message>
    <message>
        <source>1 column of the block was not pasted: the sheet ends at its column %1.</source>
        <translation>블록의 1개 열을 붙여넣지 않았습니다: 시트는 %1번째 열에서 끝납니다.</translation>
    </message>
    <message>
        <source>%1 columns of the block were not pasted: the sheet ends at its column %2.</source>
        <translation>블록의 %1개 열을 붙여넣지 않았습니다: 시트는 %2번째 열에서 끝납니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetPage</name>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>행 수 설정</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Headless Club MOI:</source>
        <translation>헤드 제외 클럽 MOI:</translation>
    </message>
    <message>
        <source>Shaft Length</source>
        <translation>샤프트 길이</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>팁 길이</translation>
    </message>
    <message>
        <source>Tip Weight:</source>
        <translation>잘라낸 팁 무게:</translation>
    </message>
    <message>
        <source>Club Set:</source>
        <translation>클럽 세트:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Set Rows:</source>
        <translation>행 수:</translation>
    </message>
    <message>
        <source>Favorite Club:</source>
        <translation>기준 클럽:</translation>
    </message>
    <message>
        <source>Favorite Club MOI:</source>
        <translation>기준 클럽 MOI:</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>그래프(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>계산(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>최적화(&amp;O)</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 표</translation>
    </message>
    <message>
        <source>One row per club. Shaded columns hold results; the other columns take typing.</source>
        <translation>클럽마다 한 행입니다. 음영 처리된 열은 결과이고, 나머지 열에는 값을 입력합니다.</translation>
    </message>
    <message>
        <source>Headless Club MOI</source>
        <translation>헤드 제외 클럽 MOI</translation>
    </message>
    <message>
        <source>The sheet changed after this calculation: %1</source>
        <extracomment>The line of the last Calculate or Optimize (%1), once the sheet has changed since.</extracomment>
        <translation>이 계산 이후 시트가 변경되었습니다: %1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::WorksheetTableModel</name>
    <message>
        <source>changed since the last Calculate</source>
        <translation>마지막 계산 이후 변경됨</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>%1행, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a grid cell that holds nothing</extracomment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Result. Out of date: its inputs changed since the last Calculate.</source>
        <translation>결과. 최신 아님: 마지막 계산 이후 입력값이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>%1: %2 The cell keeps its value.</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 says why its entry was refused.</extracomment>
        <translation>%1: %2 셀은 원래 값을 유지합니다.</translation>
    </message>
    <message>
        <source>%1: set to %2. %3</source>
        <extracomment>%1 names the cell (&quot;Row 3, Club Length&quot;), %2 is its new value, %3 says why.</extracomment>
        <translation>%1: %2(으)로 설정했습니다. %3</translation>
    </message>
    <message>
        <source>Some values were not taken as they stood:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of cells, one a line.</extracomment>
        <translation>일부 값은 입력한 그대로 받아들이지 않았습니다:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Set Rows</source>
        <translation>행 수 설정</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Some results on the sheet &apos;%1&apos; are out of date: their inputs changed since the last Calculate. They print in grey italics. Calculate first?</source>
        <translation>&apos;%1&apos; 시트의 일부 결과가 최신이 아닙니다: 마지막 계산 이후 입력값이 바뀌었습니다. 이 결과는 회색 기울임꼴로 인쇄됩니다. 먼저 계산하시겠습니까?</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>워크시트</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>다른 이름으로 저장(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>인쇄 미리 보기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>인쇄 설정</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>용지 방향</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Page Margins (inch)</source>
        <translation>페이지 여백 (inch)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>오른쪽:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>위쪽:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>아래쪽:</translation>
    </message>
    <message>
        <source>Preview Zoom</source>
        <translation>미리 보기 배율</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The %1 margin must be a number of inches such as 0.50.<byte value="xd"/>
The page setup was not changed.</source>
        <extracomment>%1 is the margin&apos;s side (left, right, top, bottom). Numbers keep their point: 0.50.</extracomment>
        <translation>%1 여백은 0.50과 같은 인치 단위 숫자여야 합니다.<byte value="xd"/>
페이지 설정은 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The page setup was not changed.</source>
        <translation>%1<byte value="xd"/>
페이지 설정은 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPlot</name>
    <message>
        <source>Chart</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>선 그리기</translation>
    </message>
    <message>
        <source>Print Value</source>
        <translation>값 표시</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Club %1: %2</source>
        <extracomment>One point of a chart series read out: the club (its number in the sheet) and its value</extracomment>
        <translation>클럽 %1: %2</translation>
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
        <translation>그려진 계열이 없습니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmPrintView</name>
    <message>
        <source>Velorim - Print Preview</source>
        <translation>Velorim - 인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>페이지 제목</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF 저장...</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>페이지 미리 보기</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer &quot;%1&quot; did not accept it.</source>
        <translation>페이지를 인쇄하지 못했습니다: 프린터 &quot;%1&quot;이(가) 페이지를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer did not finish it.</source>
        <translation>페이지를 인쇄하지 못했습니다: 프린터가 인쇄를 마치지 못했습니다.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF 파일(*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be saved: %1</source>
        <translation>PDF 파일을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the page as a PDF file instead?</source>
        <translation>설치된 프린터가 없습니다. 대신 페이지를 PDF 파일로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The paper size of the printer is not known.</source>
        <translation>프린터의 용지 크기를 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSplash</name>
    <message>
        <source>Ver:%1.%2</source>
        <translation>버전:%1.%2</translation>
    </message>
    <message>
        <source>Product ID:%1</source>
        <translation>제품 ID: %1</translation>
    </message>
    <message>
        <source>Product picture</source>
        <translation>제품 그림</translation>
    </message>
    <message>
        <source>Velorim is a tool for club builders; always check a club on a scale and an MOI meter before final assembly.</source>
        <translation>Velorim은 클럽 빌더를 위한 도구입니다. 최종 조립 전에는 항상 저울과 MOI 측정기로 클럽을 확인하십시오.</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>MIT 라이선스를 따르는 자유 소프트웨어입니다.</translation>
    </message>
</context>
<context>
    <name>velorim::gui::frmSpreadPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Preview toolbar</source>
        <translation>미리 보기 도구 모음</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>페이지 미리 보기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 페이지</translation>
    </message>
</context>
</TS>
