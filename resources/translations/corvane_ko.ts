<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>이미지 조정</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>비디오 이미지 조정</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>음성 메모를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>d-MM-yyyy</source>
        <extracomment>The order in which a date of birth is shown, in date format letters: d day, MM month (two digits), yyyy year. Whatever else stands between them is shown as written.</extracomment>
        <translation>yyyy. M. d.</translation>
    </message>
</context>
<context>
    <name>CapiCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>의사 성명</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>의사 서명</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>형태</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>검사 요약</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 번호</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>문진</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>소견</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>조치</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation>모세혈관 수 / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation>모세혈관 수 (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>확장된 루프</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>거대 모세혈관 (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>거대 모세혈관</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>최대 직경 (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>검사 요약</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>모든 손가락에 모세혈관이 1개 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>거대 모세혈관이 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>거대 모세혈관은 50um보다 작을 수 없습니다</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>계산에 사용된 손가락 </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>CSURI 지수 = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>케이스 편집</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>성:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 번호:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>생년월일:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>문진</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>소견</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>조치</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>모세혈관 데이터베이스 환경 설정</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>모세혈관 환경 설정</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>데이터베이스 경로:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>새 케이스의 추가 정보</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>검사 삭제</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>마지막 검사는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>현재 검사를</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>검사를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>현재 검사는 서명되었으므로
 이미지가 데이터베이스에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>추적 관찰</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>추적 관찰 해제</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>검사 요약</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>이 검사의 저장된 요약을 읽을 수 없습니다. 읽기 전용으로 표시되며 변경되지 않고 유지됩니다.</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>새 검사</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>새 검사를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>손가락 %1은(는) 추적 관찰로 설정되지 않았습니다: 케이스 데이터베이스에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>손가락 %1은(는) 여전히 추적 관찰 중입니다: 케이스 데이터베이스에 변경 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>이 요약이 저장되지 않았습니다: %1. 케이스 데이터베이스가 받을 수 없습니다.

%2

이 검사의 요약을 열면 입력한 값이 다시 표시되고, 창을 닫을 때 저장됩니다. %3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>현재 검사는 서명되었으므로 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>해당 녹화가 케이스 데이터베이스 폴더에 없습니다.</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>검사 메모</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>손가락 %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>추적 관찰</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>검사 보고서 만들기</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>새 검사</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>검사 삭제</translation>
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
        <translation>검사 요약</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>대비 향상</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>비디오 녹화</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>휴대용 장치가 열려 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>케이스 폴더 내보내기</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>내보낼 파일이 없습니다</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 개 파일</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>케이스를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>복사할 수 없는 녹화: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>케이스를 현재 위치로 내보냈습니다: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>검사를 내보내는 데 몇 분이 걸릴 수 있습니다.
쓸 파일 수: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>케이스가 일부만 다음 위치로 내보내졌습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>파일 %n개를 썼습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>이미지를 삽입하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>실시간 비교 창</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>비교 창 열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>비교 창 저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>참조 이미지의 형식이 실시간 이미지와 다릅니다! 
참조 이미지의 크기가 조정됩니다. </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>실시간 비교 (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>“%1”이(가) 현재 디렉터리에 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>아직 저장할 참조 이미지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>비교 창</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>창 비우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>이미지 4개(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>이미지 2개(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>이미지 1개(&amp;1)</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>보기에 맞추기</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>원래 크기</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>복사할 파일이 없습니다. 삭제되었거나 이동되었습니다.</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>복사할 파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>데이터베이스 파일 백업</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>복사하지 못했습니다. 내보낼 위치를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>을(를) 다음 위치로 내보냈습니다:</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>을(를) 다음 위치로 내보낼 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>보고서 저장</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>새 템플릿</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>템플릿 열기</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>템플릿 저장</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>템플릿 삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>로고를 추가하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>보고서 만들기</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>제목과 부제목을 추가하려면 </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>이미지 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>템플릿 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>템플릿 이름</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>템플릿 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>현재 템플릿을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>보고서 폴더</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>측정 결과</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>물리량</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>처음 %1개 행만 표시됩니다.</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>나머지 메모는 생략되었습니다.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>로고 “%1”을(를) 읽을 수 없습니다. %2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>첫 페이지가 한 페이지에 들어가지 않아 %n페이지로 나뉩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>추적 관찰</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>추적 관찰됨</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>보고서에 넣을 이미지를 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>부제목</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>의사 성명</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>의사 서명</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>최대 뷰 수에 도달했습니다</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 번호</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>문진</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>가족력</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>피부 유형</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>피부 질환 병력</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>소견</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>조치</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>케이스 편집</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>케이스 삭제</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>이 케이스에는 서명된 검사가 있습니다. 해당 검사도 영구적으로 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>검사 삭제</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>마지막 검사는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>현재 검사를</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>현재 검사는 서명되었으므로
 이미지가 데이터베이스에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>추적 관찰</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>외과적 절제</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>플래그 제거</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>현재 검사는 서명되었으므로
 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>뷰 삭제</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> 선택한 뷰와 모든 내용을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>이미지 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>장치를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>이미지 장치</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>이미지 장치 선택:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> 최대 뷰 수에 도달했습니다. 뷰를 더 추가하려면 이전에 촬영한 뷰를 삭제하십시오.</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>뷰를 삭제할 수 없습니다. 뷰는 사진과 점과 함께 유지됩니다. 케이스 데이터베이스를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>“%1”은(는) 뷰에 저장되지 않았습니다. 뷰는 그대로 유지됩니다. 케이스 데이터베이스가 사진을 받을 수 없었습니다.</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>뷰가 회전되지 않았습니다. 뷰는 그대로 유지됩니다. 케이스 데이터베이스를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>케이스 데이터베이스가 다음 사진을 받을 수 없었습니다:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>새 검사</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>새 검사를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>검사를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>점의 플래그가 변경되지 않았습니다. 플래그는 그대로 유지됩니다. 케이스 데이터베이스를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>장치의 사진이 저장되지 않았습니다. 케이스 데이터베이스가 사진을 받을 수 없었습니다. 사진은 보관되며, 장치가 다시 연결되거나 다음 사진이 도착하거나 검사를 다시 열 때 이 검사에 저장됩니다.</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>장치의 사진이 저장되지 않았습니다. 케이스 데이터베이스가 사진을 받을 수 없었고 사진을 보관할 수도 없었습니다. 사진은 장치에 그대로 있습니다. 공간이 생기면 “외부 이미지 가져오기”로 장치에서 복사하십시오.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>이 검사를 위해 보관된 장치의 사진을 저장할 수 없습니다. 검사가 서명되었습니다. 사진은 장치에 그대로 있습니다. “외부 이미지 가져오기”로 장치에서 다른 검사로 복사하십시오.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>이 검사를 위해 보관된 장치의 사진이 빈 뷰를 기다리고 있습니다. 뷰를 삭제한 다음 검사를 다시 여십시오.</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>이 검사를 위해 보관된 장치의 사진을 아직 저장할 수 없습니다. 사진은 계속 보관되며, 장치가 다시 연결되거나 다음 사진이 도착하거나 검사를 다시 열 때 저장됩니다.</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>장치의 사진을 폴더 “%1”(으)로 받을 수 없습니다. %2

사진은 장치에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>검사 서명</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>케이스 %2의 검사 %1을(를) 위해 보관 중인 장치 사진을 아직 저장하지 못했습니다: 케이스 데이터베이스가 받지 않았습니다. 서명된 검사에는 더 이상 사진을 추가할 수 없습니다: 서명하면 프로그램에서 버려지고 장치에만 남습니다.

그래도 서명하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>손 맵</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>신체 맵</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>%1의 사진</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>신체 맵(앞면)</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>신체 맵(뒷면)</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>이미지 뷰 번호 %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>손 맵의 손가락 %1</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>%1의 다른 점</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>%1의 점</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>문진:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>가족력:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>피부 유형:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>피부 질환 병력:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>소견:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>조치:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>성명:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>이미지 뷰 번호</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>신체 맵(앞면)</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>신체 맵(뒷면)</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>손 맵</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>저장된 보기는 이미지가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>플래그</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>추적 관찰</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>외과적 절제</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>플래그 제거</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>외부 이미지 가져오기</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>카메라 장치 선택</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>검사 보고서 만들기</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>검사 삭제</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>대화 상자 이동</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>카메라 장치가 연결됨</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>영역 확대</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>비디오 녹화</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>성:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>성별:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 번호:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>생년월일:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>문진</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>병력</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>신체 검진</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>피부 질환 병력</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>소견</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>조치</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>환자가 촬영한 이미지의 저장에 동의함</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>모세혈관경 Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>데이터베이스 경로:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>생식기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>새 케이스의 추가 정보</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>검사 서명</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>검사에 서명하고 잠그시겠습니까?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>의사 성명</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>키워드</translation>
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
        <translation>숨김 항목입니다. 숨김 파일과 폴더는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>그곳에 다른 디스크나 폴더가 마운트되어 있습니다. 그대로 둡니다.</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>없습니다. 그 사이에 삭제되었거나 이동되었습니다.</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>읽을 수 없습니다. 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>디스크에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>삭제할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>사용 중입니다.</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>그 사이에 무언가가 그 안에 들어갔습니다.</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>파일도 폴더도 링크도 아닙니다(예: 장치나 파이프). 그대로 둡니다.</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>파일도 폴더도 링크도 아닙니다(예: 장치나 파이프). 복사되지 않습니다.</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>이름이 올바른 텍스트가 아닙니다. 프로그램이 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… 외 %1개.</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>그 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>다른 디스크나 폴더가 마운트되어 있거나 사용 중입니다.</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>트리에서 다룰 수 있는 폴더가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>이를 담을 폴더가 없습니다. 삭제되었거나 이동되었습니다.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>같은 이름의 파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>같은 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>폴더가 없습니다. 삭제되었거나 이동되었습니다.</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>링크 또는 다른 사용자의 폴더가 그 이름을 사용하고 있습니다. 프로그램은 그곳에 아무것도 보관하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Qt 메시지</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>QLineEdit에서 Enter 키를 눌렀습니다!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>작업자 성명</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>작업자 서명</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>케이스 이름</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>케이스 ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>검사 날짜</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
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
        <translation>케이스 이름</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>케이스 ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>작업자</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>케이스 편집</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>케이스 관리자</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>케이스 이름</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>케이스 ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>작업자</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>케이스 삭제</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>새 케이스</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>케이스 열기</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>케이스를 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>검사 삭제</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>마지막 검사는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>현재 검사를</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>새 검사</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>새 검사를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>검사를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>메모를 버리지 않으면 메모 칸에 그대로 남고 검사도 열린 채로 유지됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>“%1”은(는) 케이스에서 삭제되었지만 모듈 폴더 “%2”에 있는 사본을 제거할 수 없습니다. %3

목록에는 케이스에 저장된 내용이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 검사를 열면 다시 표시되고, 케이스 데이터베이스에 쓸 수 있게 되면 저장됩니다.</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>이 메모를 저장할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>검사 삭제</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>검사</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>케이스 이름:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>케이스 ID:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>회사:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>작업자:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>산업용 데이터베이스 환경 설정</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>산업용 환경 설정</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>새 케이스의 추가 정보</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>데이터베이스 경로:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>경로 선택</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>보관된 텍스트 사용</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>저장된 텍스트 유지</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>나중에 결정</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>이 텍스트는 케이스 데이터베이스가 받지 않았을 때 보관되었습니다: %1.

케이스 데이터베이스의 그 자리에는 보관할 때와 다른 내용이 들어 있습니다: 그 후 이 프로그램이나 다른 프로그램에서 변경되었습니다. “%2”는 지금 저장된 내용 대신 보관된 텍스트를 저장합니다. “%3”은 보관된 텍스트를 버립니다. “%4”는 둘 다 그대로 둡니다: 저장된 텍스트가 표시되고, 데이터베이스 메뉴의 “%5”에 보관된 텍스트가 나열됩니다.</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>현재 저장된 내용</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>보관된 내용</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>프로그램이 실행되는 동안만 유지됩니다: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>저장될 때까지 유지되며, 그 사이에 프로그램을 닫아도 유지됩니다.</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>케이스 데이터베이스가 받지 않았을 때 보관된 텍스트는 표시되지 않습니다: %1.

%2

데이터베이스 메뉴의 “%3”에 나열되며, 복사하거나 버릴 수 있습니다.</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>번호 %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (번호 %2)</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>케이스 %2의 검사 %1 메모</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>케이스 %2의 검사 %1 요약</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>케이스 %3의 검사 %2에 있는 “%1” 설명</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>케이스 %2의 검사 %1 메모</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>나중에 결정하기로 선택했습니다.</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>그 후 검사가 서명되었습니다: 더 이상 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>그 후 같은 이름의 다른 사진으로 바뀐 사진을 위해 보관되었습니다.</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>그 케이스가 더 이상 케이스 데이터베이스에 없습니다.</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>그 케이스 데이터베이스를 찾을 수 없습니다: 옮겨졌거나 이름이 바뀌었거나, 디스크가 없습니다.</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>보관된 텍스트</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>이 텍스트는 케이스 데이터베이스가 받지 않았을 때 보관된 것으로, 검사를 열 때 표시할 수 없습니다. 복사하여 다른 곳에 보관하거나 버리십시오. 목록을 닫으면 보관된 채로 남으며, 데이터베이스 메뉴의 “%1”에 다시 나열됩니다.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>이 텍스트는 케이스 데이터베이스가 받지 않았을 때 보관된 것이지만, 그 케이스가 더 이상 케이스 데이터베이스 “%1”에 없습니다. 복사하여 다른 곳에 보관하거나 버리십시오. 목록을 닫으면 보관된 채로 남으며, 데이터베이스 메뉴의 “%2”에 다시 나열됩니다.</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>보관된 텍스트가 없습니다: 입력한 내용은 모두 케이스 데이터베이스에 저장되었습니다.</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>이 텍스트는 케이스 데이터베이스가 받지 않았을 때 보관된 것입니다. 다음에 검사를 열면 되돌릴 수 있는 텍스트가 표시되고 저장됩니다. 여기에서 무엇이든 복사하거나 버릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>케이스 데이터베이스: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>프로그램이 실행되는 동안에는 버려졌지만, 보관된 텍스트 파일에는 아직 남아 있습니다: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>%1을(를) 버리시겠습니까? 되돌릴 수 없습니다.</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>이미지 보관함</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>이미지 기능 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>이미지 기능 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>측정 결과</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>이미지와 측정 결과 저장 [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>이미지 인쇄</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>대상 폴더 설정</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>대상 폴더 표시/숨기기</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Corvane 종료</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>장치 자동 감지</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>장치 자동 찾기</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>장치 해상도</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>장치 속성</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>실시간 이미지 표시</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>실시간 이미지 표시 [Space]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>이미지 비교</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>실시간 비교 창</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>축소 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>확대 [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>화면에 맞추기 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>이미지 원래 크기</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>이미지 원래 크기 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>전체 화면 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>이미지 조정</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>이미지 정보 표시</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>측정 결과 내보내기</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>표 표시</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>표</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>모든 항목 지우기 [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>거리 측정</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>스마트 선</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>스마트 거리 측정</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>3점 각도</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>3점으로 각도 측정</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>2선 각도</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>두 선을 그려 각도 측정</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>3점 반지름</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>3점으로 원 측정</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>반지름으로 원</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>반지름으로 원 측정</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>곡선 길이</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>자유 곡선 측정</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>자유형</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>자유형 면적 측정</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>개체 세기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>항목 선택</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>마지막 항목 실행 취소 [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>마지막으로 취소한 항목 다시 실행 [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>사각형 그리기</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>눈금자 표시</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>십자선 표시</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>레티클</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>실시간 이미지에 레티클 표시</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>주석 선</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>선이 있는 주석</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>글꼴 &amp;&amp; 색</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>글꼴 &amp; 색 변경</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>항목 색</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>항목 색 변경</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>데이터베이스 표시/숨기기</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>새 케이스</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>케이스 관리자 열기</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>빠른 도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>배율 편집</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>루트로 설정</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>C:\를 루트로 설정</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>폴더 복사</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>폴더 잘라내기</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>폴더 붙여넣기</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>트리 숨기기</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>배율 보정</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>주어진 거리 [mm]로 보정</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>이미지 촬영 [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>색상 매핑</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>색상 매핑 (4단계)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>모세혈관 모듈</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>산업용 모듈</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>피부경 모듈</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>렌더링 속성</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>글꼴 크기 변경</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>모세혈관</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>모세혈관</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>투과 이미지</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>데이터베이스 창</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>측정 데이터가 삭제됩니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>측정 데이터가 삭제됩니다.
닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Telvaro 비디오 캡처 장치를 찾을 수 없습니다. 입력 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>비디오 캡처 장치가 없습니다.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>장치:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>폴더 트리 숨기기</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>폴더 트리 표시</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>지정한 폴더를 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>폴더 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>지정한 디렉터리에 같은 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>복사할 수 없음</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>지정한 폴더를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>지정한 폴더를 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>저장된 이미지</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>디지털 줌: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>이미지 (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>열 .txt 파일이 없습니다. 이미지가 보정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>보정 비율: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>실시간 이미지 정지</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>실시간 이미지 정지 [Space]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>실시간 이미지</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>정지된 이미지</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>마우스 왼쪽 버튼으로 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>마우스 왼쪽 버튼으로 이미지를 이동하십시오.</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/픽셀</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>배율을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>배율을 입력하십시오</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>같은 이름의 배율이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>선을 그리고 실제 거리를 입력하여 보정하십시오.</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>0보다 큰 거리를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>격자 크기</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>격자 크기 입력 [픽셀]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>레티클 파일 열기</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>이미지 (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>이미지 (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>이미지를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>불러온 이미지는 실시간 이미지와 크기가 같아야 합니다 </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>촬영할 실시간 이미지가 없습니다!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>현재 검사는 서명되었으므로
 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>저장할 폴더와 파일 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>측정 결과를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>이미지를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>이미지의 파일 이름을 입력하십시오.

측정 결과도 이미지와 같은 이름의
텍스트 파일에 저장됩니다.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>다른 이름으로 사본 저장</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>이미지 (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;이미지 (*.jpg *.jpeg *.JPEG *.JPG);;이미지 (*.bmp *.BMP);;이미지 (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>저장할 측정이 없습니다</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>측정 결과의 파일 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>이미지 모드</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>측정 정보</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>물리량</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>전체 화면 닫기</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>드래그하여 선을 그리십시오.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>원주 위의 세 점을 지정하여 원을 그리십시오.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>반지름을 드래그하여 원을 그리십시오.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>두 선을 드래그하여 각도를 그리십시오.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>세 점을 지정하여 각도를 그리십시오.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>경로를 그려 곡선을 만드십시오.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>경로를 그려 자유형 영역을 만드십시오.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>꼭짓점을 클릭하여 다각형을 그리십시오. 두 번 클릭하면 다각형이 닫힙니다.</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>개체를 클릭하여 세십시오.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>주석을 달 개체에서 선을 그리고 주석을 입력하십시오.</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>텍스트를 쓸 위치를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>모든 항목이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Corvane 정보</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>도움말 파일 “%1”을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>인쇄할 이미지가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>미리 볼 이미지가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>임시 파일 경로</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>선택한 폴더는 Corvane이 이미지를 임시로 저장하는 데 사용합니다. 다른 디렉터리를 선택하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>새 케이스   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>케이스 관리자   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>모세혈관경 Halden 데이터베이스</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>새 케이스  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>케이스 관리자  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>모세혈관경 Perlan 데이터베이스</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>산업용 데이터베이스 추가 기능</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>새 케이스 </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>케이스 관리자 </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>XYZ 측정 데이터베이스</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>데이터베이스를 백업하십시오</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>케이스 삭제 오류</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>열려 있는 케이스는 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>언어 선택(변경 사항을 적용하려면 다시 시작해야 함):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>표 숨기기</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>표 표시</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>검사 모듈</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>먼저 데이터베이스 메뉴에서 모듈을 여십시오</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>사진을 저장할 대상 폴더가 선택되지 않았습니다.
지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>이전 데이터베이스 “%1”을(를) 가져오지 않았습니다: 현재 데이터베이스 “%2”이(가) 이미 있습니다.

이전 파일은 그대로 남겨 두었습니다.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>이전 데이터베이스 “%1”을(를) 가져오지 않았습니다: 복호화할 수 없습니다 (손상되었거나 다른 키로 암호화되었습니다).

이전 파일은 그대로 남겨 두었습니다.</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>이전 데이터베이스</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>이 사진의 측정 결과를 표시하지 않습니다: 결과 파일이 프로그램이 쓰는 어떤 결과 파일보다 큽니다 (%1행 초과, %2자를 넘는 줄, 또는 %3백만 자 초과).</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>녹화를 저장할 대상 폴더가 선택되지 않았습니다.
지금 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>이전 데이터베이스 “%1”을(를) 가져오지 않았습니다: 현재 데이터베이스 “%2”을(를) 쓸 수 없습니다. %3

이전 파일은 그대로 남겨 두었습니다.</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>이 모듈의 케이스 데이터베이스에 다른 폴더를 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>보정 안 됨</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>캡처 장치의 연결이 끊어졌습니다. 그 이후로 받은 이미지가 없어 아무것도 저장하지 않았습니다.

장치를 다시 연결하고 &quot;장치&quot;의 &quot;입력 장치&quot;에서 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>이전 데이터베이스 “%1”을(를) 가져오지 않았습니다: 프로그램 전용 폴더 “%2”에 해독할 수 없었습니다. %3

이전 파일은 그대로 남겨 두었습니다. 다음에 열 때 가져옵니다.</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>표시된 이미지는 이전에 표시한 케이스나 검사의 것입니다. 여기에는 저장되지 않습니다. 여기서 촬영하려면 실시간 이미지를 표시하십시오.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>폴더 “%1”을(를) 아직 붙여넣는 중입니다. 붙여넣기를 중지하고 닫으시겠습니까? 지금까지 붙여넣은 부분은 삭제됩니다.</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>대상 폴더 “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>“%1”이(가) 이미 있습니다. 다른 폴더 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>격자 크기 입력 [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>“%1”이(가) 현재 디렉터리에 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>측정 결과를 “%1”(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>폴더 “%1”와(과) 그 안의 모든 내용을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>너비(%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>높이(%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>남는 항목:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>다른 복사가 진행 중입니다. 끝난 후 다시 붙여넣으십시오.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>복사되지 않은 항목:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>모두 복사되었지만 다음 항목은 원래 위치에 남습니다:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>이전 데이터베이스 “%1”을(를) 가져오지 않았습니다: 내용이 케이스 데이터베이스가 아닙니다.

이전 파일은 그대로 남겨 두었습니다.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>설정이 저장되지 않음</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>케이스 데이터베이스 “%1”에 녹화를 보관할 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>케이스 데이터베이스가 다음 텍스트를 받지 않았습니다:
%1

“%2”은(는) 프로그램을 종료하고 텍스트를 유지합니다: 다음에 해당 검사를 열면 다시 표시되고, 케이스 데이터베이스에 쓸 수 있게 되면 저장됩니다. “%3”은(는) 텍스트 없이 프로그램을 종료합니다. “%4”은(는) 프로그램에 머무릅니다.</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>케이스 데이터베이스가 다음 텍스트를 받지 않았으며, 다음 시작을 위해 유지할 수도 없습니다:
%1

%2

“%3”은(는) 프로그램에 머물러, 케이스 데이터베이스에 쓸 수 있게 되면 저장할 수 있게 합니다. “%4”은(는) 텍스트 없이 프로그램을 종료합니다.</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>설정(창 배치, 배율과 그 보정값, 글꼴과 색상)을 저장할 수 없습니다. %1

“%2”을(를) 누르면 설정 없이 종료하고, “%3”을(를) 누르면 프로그램에 남아 폴더에 쓸 수 있게 된 뒤 다시 “%4”을(를) 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>“%1”은(는) 링크를 통해 “%2”(으)로 이어지며, 트리에 표시된 폴더 밖에 있습니다. 그곳에서는 폴더 작업을 하지 않습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>폴더 “%1”을(를) 옮기지 않았습니다: 전부 복사할 수 없었습니다. 원래 폴더는 그대로 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>복사된 파일 %n개는 다시 삭제되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>복사된 파일 %n개 중 다음 항목이 “%1”에 남습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>폴더 “%1”은(는) 일부만 복사되었습니다: 파일 %n개를 “%2”에 복사했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>비디오 녹화</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>이 검사의 녹화 “%1”은(는) 보관되지 않았습니다: 녹화 중에 프로그램이 종료되었습니다. 이제 %n프레임(길이 %2)으로 마무리되었습니다.

이 검사에 보관하시겠습니까? 그렇지 않으면 폴더 “%3”에만 남습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>결과 텍스트의 보정 값을 사용할 수 없음</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>이 텍스트는 버릴 수 없습니다: %1

보관된 채로 남습니다: 다음에 해당 검사를 열면 다시 표시되고 케이스 데이터베이스에 쓸 수 있게 되면 저장됩니다. 데이터베이스 메뉴의 “%2”에 나열되므로 거기에서 버릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>0보다 큰 거리를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>제목: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>해상도: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>장치: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>배율: 	 배율 없음</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>배율: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>측정 데이터가 삭제됩니다.
계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>케이스에 아무것도 저장되지 않았습니다: 케이스 데이터베이스가 “%1”을(를) 받을 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>이전에 이 이름으로 저장된 사진은 그 결과와 함께 유지됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>“%1”을(를) 케이스에서 삭제하지 못했습니다: 여전히 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>”, “</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>열린 케이스의 사진이 목록에 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>이 설명이 저장되지 않았습니다: %1. 케이스 데이터베이스가 받을 수 없습니다.

%2

%3 설명 편집기에 다시 표시되며, 케이스 데이터베이스에 쓸 수 있게 되면 확인을 눌러 저장합니다.</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>케이스 내보내기</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>보고서 만들기</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>새 검사</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>모듈 폴더 “%1”에 사진을 둘 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>케이스 추가</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>새 케이스</translation>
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
        <source>All fields are mandatory</source>
        <translation>모든 필드는 필수입니다</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>사진 “%1”을(를) 읽을 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>파일은 그대로 남겨 두었습니다.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>케이스 데이터베이스 “%1”을(를) 열거나 만들 수 없습니다. 폴더가 있는지, 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>케이스 데이터베이스 “%1”을(를) 데이터베이스 키로 읽을 수 없습니다: 다른 키로 만들어졌거나 케이스 데이터베이스가 아닙니다.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>파일 “%1”은(는) 케이스 데이터베이스가 아닙니다.</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>케이스 데이터베이스 “%1”이(가) 손상되었습니다: 내용 일부를 읽을 수 없습니다. 백업 사본(옆의 “backup” 폴더)에서 복원하십시오.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>데이터베이스를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>데이터베이스를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>데이터베이스를 내보낼 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>데이터베이스를 분리할 수 없습니다</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 번호</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>손상된 데이터베이스</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>그대로 유지되도록 더 이상 아무것도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>읽기 전용 데이터베이스</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>케이스 데이터베이스 “%1”이(가) 쓸 수 없는 디스크 또는 폴더에 있습니다(읽기 전용). 케이스는 볼 수 있지만 아무것도 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>데이터베이스 “%1”을(를) 현재 데이터베이스 “%2”(으)로 바꿀 수 없습니다. %3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>케이스 데이터베이스 “%1”을(를) 이 버전의 프로그램에 맞게 업데이트할 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>기존 케이스를 선택하거나 새 케이스를 만들어야 합니다.</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>기존 케이스를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>케이스를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>케이스 삭제</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> 선택한 케이스를 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>모든 필드는 필수입니다</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>환자를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 번호</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>케이스가 저장되지 않음</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>새 케이스가 케이스 데이터베이스 “%1”에 저장되지 않았습니다. %2

입력한 내용은 양식에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>이 케이스의 변경 사항이 케이스 데이터베이스 “%1”에 저장되지 않았습니다. %2

목록에는 저장된 그대로의 케이스가 표시됩니다. 입력한 내용은 양식에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>케이스를 삭제할 수 없습니다: 아직 케이스 데이터베이스 “%1”에 저장되어 있습니다.

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>PDF 파일 “%1”을(를) 저장하지 못했습니다. %2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>같은 이름의 이전 파일은 그대로 두었습니다.</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>텍스트 파일 열기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> 선택한 파일을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>“%1”을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>“%1”을(를) 붙여넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>“%1”의 이름을 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>현재 검사는 서명되었으므로
 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>설명 쓰기</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>일반 파일이 아닙니다(폴더, 장치 또는 파이프입니다).</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>파일을 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>헤더에 따르면 %1 × %2 픽셀(%3메가픽셀)입니다. 최대 %4메가픽셀까지의 사진만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>파일이 비어 있거나 손상되었거나 사진이 들어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Corvane 환경 설정</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>미터법</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>야드파운드법</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>삭제 메시지 숨기기</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>.txt 파일 숨기기</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>오버레이 패턴 색:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>개수 세기 범주</translation>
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
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Corvane 사용 기능</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>적합한 장치를 식별하지 못했습니다</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Vardo 측정</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>모세혈관경 Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>모세혈관경 Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>모세혈관경 Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Orlen 검사</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow 아날로그</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Sable 카메라</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>모세혈관경</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>저장하지 않고 닫기</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>모두 예(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>모두 아니요(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>길이: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>파일 크기: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>미리 보기 중</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>길이: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>녹화가 일찍 중단되었습니다. %1

그때까지 녹화된 내용은 보존됩니다(길이 %2).</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>비디오를 녹화할 수 없습니다. %1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>비디오 크기</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>해상도: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>해상도: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>해상도: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>길이: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>미리 보기 중</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>파일 크기: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>녹화에 필요한 비디오 라이브러리(FFmpeg)를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>장치의 영상 형식은 녹화할 수 없습니다.</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>휴대용 장치의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>파일이 디스크 또는 시스템이 파일 하나에 허용하는 최대 크기에 도달했습니다.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>배율 없음</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>이미지 이름:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>장치: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>장치:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>보정:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>물리량</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>개</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>주석 텍스트</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>주석 텍스트 입력: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>눈금자</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>눈금자 회전</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>눈금자 회전: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>데이터베이스를 여는 중 오류</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>데이터베이스를 닫는 중 오류</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>트랜잭션을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>트랜잭션을 커밋할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>트랜잭션을 롤백할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  기본 창을 초기화하는 중...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  응용 프로그램을 구성하는 중...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  설정을 읽는 중...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  파일 트리를 생성하는 중...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  그래픽 인터페이스를 구성하는 중...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>이를 담고 있는 디스크나 폴더에 쓸 수 없습니다(읽기 전용).</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>이를 담고 있는 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>손상되었습니다.</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>디스크에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>“%1”을(를) 쓸 수 없습니다. %2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>더 이상 그 자리에 없습니다: 열려 있는 동안 이동되었거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>열려 있는 동안 다른 파일이 그 자리를 차지했습니다(예: 복원된 백업이나 동기화 도구). 지금 그 자리에 있는 파일로 작업하려면 모듈을 다시 여십시오.</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>이를 담을 폴더가 없습니다.</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>“%1”은(는) 이 검사에 이미 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>“%1”은(는) 이 검사에 이미 저장되어 있습니다(%2).</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>검사 하나에는 이름마다 파일을 하나만 저장할 수 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>설명</translation>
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
        <source>Write comments here.</source>
        <translation>여기에 설명을 쓰십시오.</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>설명 쓰기</translation>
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
        <translation>비디오 녹화</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>손상됨</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>검사 서명</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>검사에 서명하지 못했습니다: 케이스 데이터베이스에 %1과(와) 서명을 저장할 수 없습니다.

%2

메모는 입력한 그대로 남아 있습니다. %3 케이스 데이터베이스에 쓸 수 있게 되면 다시 서명하십시오.</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>검사에 서명하지 못했습니다: 케이스 데이터베이스에 %1을(를) 먼저 저장할 수 없습니다.

%2

이 검사의 요약을 열면 입력한 값이 다시 표시됩니다. %3 케이스 데이터베이스에 쓸 수 있게 되면 다시 서명하십시오.</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>이 메모가 저장되지 않았습니다: %1. 케이스 데이터베이스가 받을 수 없습니다.

%2

%3 검사에 다시 표시되며, 케이스 데이터베이스에 쓸 수 있게 되면 검사를 열거나 메모를 변경할 때 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>삭제됨</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>측정 기능</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>파일 기능</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>편집 기능</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>기타 기능</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>데이터베이스 기능</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>잠금 해제 암호 입력:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>암호로 보호</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>파일 %n개를 쓸 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>“%1”을(를) 쓸 수 없습니다. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>파일 %n개를 제외했습니다. 저장된 이름으로는 케이스 폴더 밖에 쓰이게 됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Z 측정</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>시작 프레임</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>종료 프레임</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  시작점 설정</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>장치에 연결</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>측정기를 찾을 수 없습니다.
측정기를 연결하고 Corvane 산업용 모듈을 다시 시작하여
XYZ 측정을 사용하십시오.</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>측정기에서 값을 읽을 수 없습니다.
올바르게 연결되었는지 확인하고 &apos;장치에 연결&apos;을 누르십시오.</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>높이가 케이스에 저장되지 않았습니다: 값 파일을 모듈 폴더 “%1”에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Z 측정 숨기기</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Z 측정 표시</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>XYZ 데이터베이스 환경 설정</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>XYZ 환경 설정</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>새 케이스의 추가 정보</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>데이터베이스 경로:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>경로 선택</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>굴절률:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>시작 z:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Z 측정: 시작 z:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>종료 z: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Z 측정: 종료 z:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Z 측정: 시작점부터:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> 시작점부터:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>장치에 연결</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  시작점 설정</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>촬영할 실시간 이미지가 없습니다!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  종료점 설정</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  새 측정</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>측정기를 기다리는 중입니다. 측정기가 다시 응답하면 점을 찍을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>Telvaro Image Viewer 정보</translation>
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
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>addCaseDialog</name>
    <message>
        <source>New Case</source>
        <translation>새 케이스</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>성:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>성별:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 번호:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>생년월일:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>이미지 처리</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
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
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>대비 향상</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>이미지 처리</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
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
        <translation>보정</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>선을 그리고 해당 거리와 
현재 단위를 입력하십시오:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>카메라 출력 형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>광학 크기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2.5인치</translation>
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
        <translation>1/3인치   </translation>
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
        <translation>1/3인치    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>카메라 출력 형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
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
        <translation>1/3인치 (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4인치 (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>카메라 속성</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>보통 속도</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>고속</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>색상 제어</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>원푸시 WB</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 게인</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 게인</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>범주 </translation>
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
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>배율 편집</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>케이스 관리자</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>케이스 열기</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> 새 케이스</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>케이스 편집</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>케이스 삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>비디오 크기</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>최대 비디오 길이/크기</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>녹화 시간 제한(초):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>파일 크기 제한(MB):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>사각형이 그려집니다. 너비와 높이를 선택하십시오:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>너비(mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>높이(mm):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>카메라 속성</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>색상 제어</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>자동 WB</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>원푸시 WB</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 게인</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G 게인</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 게인</translation>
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
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
</TS>
