<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>画像の調整</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>ビデオ画像の調整</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>音声を録音</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>音声メモを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>d-MM-yyyy</source>
        <extracomment>The order in which a date of birth is shown, in date format letters: d day, MM month (two digits), yyyy year. Whatever else stands between them is shown as written.</extracomment>
        <translation>yyyy/MM/dd</translation>
    </message>
</context>
<context>
    <name>CapiCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>医師氏名</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>医師署名</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportSummaryTable</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Morphology</source>
        <translation>形態</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>検査の概要</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 番号</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>検査</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>問診</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>所見</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>処置</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation>毛細血管数 / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation>毛細血管数 (N)</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>拡張ループ</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>巨大毛細血管 (M)</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>巨大毛細血管</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>最大径 (D)</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>検査の概要</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>すべての指に少なくとも 1 本の毛細血管が必要です</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>巨大毛細血管が少なくとも 1 本必要です</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>巨大毛細血管は 50um 未満にはできません</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>算出対象の指 </translation>
    </message>
    <message>
        <source>CSURI Index = </source>
        <translation>CSURI 指数 = </translation>
    </message>
</context>
<context>
    <name>CapiEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>ケースを編集</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 番号:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>生年月日:</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>問診</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>所見</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>処置</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>毛細血管データベースの環境設定</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>毛細血管の環境設定</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>データベースのパス:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>パスを選択</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新規ケースの追加情報</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>検査を削除</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>最後の検査は削除できません</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>現在の検査を</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>検査を削除できませんでした。</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>現在の検査は署名済みのため、
 画像はデータベースに保存されません。</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>経過観察</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>経過観察を解除</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>検査の概要</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>この検査の保存済みの概要を読み込めませんでした。読み取り専用で表示され、変更されずに保持されます。</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新規検査</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>新しい検査を保存できませんでした。</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>指 %1 は経過観察に設定されていません: ケースデータベースに保存できませんでした。</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>指 %1 は経過観察のままです: ケースデータベースに変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>この概要は保存されませんでした: %1。ケースデータベースが受け入れられませんでした。

%2

この検査の概要を開くと入力した値が再び表示され、ウィンドウを閉じると保存されます。%3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>現在の検査は署名済みのため、変更できません。</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>対応する録画がケースデータベースのフォルダーにありません。</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>検査のメモ</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>指 %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>経過観察</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>検査レポートを作成</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新規検査</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>検査</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>検査を削除</translation>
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
        <translation>検査の概要</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>コントラスト強調</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>ビデオを録画</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>ポータブルデバイスが開かれていません。</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>ケースのフォルダーをエクスポート</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>エクスポートするファイルがありません</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 個のファイル</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>ケースをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>コピーできなかった録画: %1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>ケースを現在の場所へエクスポートしました: </translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>検査のエクスポートには数分かかる場合があります。
書き込むファイル数: </translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>症例は一部だけ次の場所にエクスポートされました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>%n 個のファイルを書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>ここをクリックして画像を挿入</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>ライブ比較ウィンドウ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>比較ウィンドウを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>比較ウィンドウを保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>参照画像の形式がライブ画像と異なります! 
参照画像は拡大縮小されます。 </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>ライブ比較 (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>「%1」は現在のディレクトリに既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>保存する参照画像がまだありません。</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>比較ウィンドウ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>ウィンドウをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>4 画像(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>2 画像(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>1 画像(&amp;1)</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>ビューに合わせる</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>コピーするファイルがありません。削除されたか移動されました。</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>コピーするファイルを読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>コピー元:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>コピー先:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>データベースファイルのバックアップ</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>コピーを保存</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>コピーに失敗しました。エクスポート先が選択されていません。</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>を次の場所へエクスポートしました:</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>を次の場所へエクスポートできませんでした:</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新しいテンプレート</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>テンプレートを開く</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>テンプレートを保存</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>テンプレートを削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>ここをクリックしてロゴを追加</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>レポートの作成</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>ここをクリックしてタイトル </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>とサブタイトルを追加</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>画像 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>テンプレートの名前を入力してください。</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>テンプレートの削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>現在のテンプレートを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>レポートのフォルダー</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>測定結果</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>最初の %1 行のみ表示しています。</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>コメントの残りは省略されています。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>ロゴ「%1」を読み込めません。%2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>最初のページは 1 ページに収まらないため、%n ページに分割されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>経過観察</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>経過観察済み</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>画像をクリックしてレポートに挿入します</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>医師氏名</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>医師署名</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>ビューの最大数に達しました</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 番号</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>検査</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>問診</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>家族歴</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>スキンタイプ</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>皮膚疾患の既往</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>所見</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>処置</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>ケースを編集</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>ケースを削除</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>このケースには署名済みの検査が含まれています。これらも完全に削除しますか?</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>検査を削除</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>最後の検査は削除できません</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>現在の検査を</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>現在の検査は署名済みのため、
 画像はデータベースに保存されません。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>経過観察</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>外科的切除</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>フラグを解除</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>現在の検査は署名済みのため、
 変更できません</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>ビューを削除</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> 選択したビューとそのすべての内容を完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>画像 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>画像デバイス</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>画像デバイスを選択:</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> ビューの最大数に達しました。ビューを追加するには、撮影済みのビューを削除してください。</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>ビューを削除できませんでした。ビューはその画像とほくろとともに保持されます。ケースデータベースを変更できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>「%1」はビューに保存されませんでした。ビューは元のまま保持されます。ケースデータベースに保存できませんでした。</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>ビューは回転されませんでした。ビューは元のまま保持されます。ケースデータベースを変更できませんでした。</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>ケースデータベースに次の画像を保存できませんでした:</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新規検査</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>新しい検査を保存できませんでした。</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>検査を削除できませんでした。</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>ほくろのフラグは変更されませんでした。フラグは元のまま保持されます。ケースデータベースを変更できませんでした。</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>デバイスからの画像は保存されませんでした。ケースデータベースに保存できませんでした。画像は保持され、デバイスが再接続されたとき、次の画像が届いたとき、またはこの検査が再度開かれたときに、この検査に保存されます。</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>デバイスからの画像は保存されませんでした。ケースデータベースに保存できず、保持することもできませんでした。画像はデバイスに残っています。空き容量ができたら、「外部画像をインポート」でデバイスからコピーしてください。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>この検査用に保持されているデバイスからの画像は保存できません。検査は署名済みです。画像はデバイスに残っています。「外部画像をインポート」でデバイスから別の検査にコピーしてください。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>この検査用に保持されているデバイスからの画像は空きビューを待っています。ビューを削除してから、検査を再度開いてください。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>この検査用に保持されているデバイスからの画像は、まだ保存できませんでした。画像は引き続き保持され、デバイスが再接続されたとき、次の画像が届いたとき、または検査が再度開かれたときに保存されます。</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>デバイスの写真をフォルダー「%1」に受け取れませんでした。%2

写真はデバイスに残っています。</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>検査に署名</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>ケース %2 の検査 %1 のために保持しているデバイスの画像をまだ保存できません: ケースデータベースが受け入れませんでした。署名した検査には画像を追加できません: 署名するとプログラムから破棄され、デバイスにのみ残ります。

それでも署名しますか?</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>手のマップ</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>ボディマップ</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>%1 の画像</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>ボディマップ (前面)</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>ボディマップ (背面)</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>画像ビュー番号 %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>手のマップの指 %1</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>%1 の別のほくろ</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>%1 のほくろ</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>問診:</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>家族歴:</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>スキンタイプ:</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>皮膚疾患の既往:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>所見:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>処置:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>氏名:</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>画像ビュー番号</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>ボディマップ (前面)</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>ボディマップ (背面)</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>手のマップ</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>保存されているビューは画像ではありません。</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>フラグ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>経過観察</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>外科的切除</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>フラグを解除</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>外部画像をインポート</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>カメラデバイスを選択</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>検査レポートを作成</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>検査</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>検査を削除</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>ダイアログを移動</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>カメラデバイスが接続されています</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>領域を拡大</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>ビデオを録画</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性別:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 番号:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>生年月日:</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>問診</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>病歴</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>身体診察</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>皮膚疾患の既往</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>所見</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>処置</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>患者は撮影画像の保存に同意しています</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>毛細血管顕微鏡 Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>データベースのパス:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>パスを選択</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>外陰部</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新規ケースの追加情報</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>検査に署名</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>検査に署名してロックしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>医師氏名</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>キーワード</translation>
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
        <translation>隠し項目です。隠しファイルと隠しフォルダーはそのまま残されます。</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>別のディスクまたはフォルダーがそこにマウントされています。そのまま残されます。</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>ありません。その間に削除されたか移動されました。</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>読み取れません。読み取る権限がありません。</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>ディスクから読み取れませんでした。</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>削除する権限がありません。</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>使用中です。</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>その間に何かが中に置かれました。</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>削除できませんでした。</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>ファイルでもフォルダーでもリンクでもありません（デバイスやパイプなど）。そのまま残されます。</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>ファイルでもフォルダーでもリンクでもありません（デバイスやパイプなど）。コピーされません。</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>名前が有効な文字列ではありません。プログラムはコピーできません。</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>…ほか %1 件。</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>その名前のものが既にあります。</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>別のディスクまたはフォルダーがマウントされているか、使用中です。</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>ツリーで操作できるフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>それを含むはずのフォルダーがありません。削除されたか移動されました。</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>同じ名前のファイルが既にあります。</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>同じ名前のフォルダーが既にあります。</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>フォルダーがありません。削除されたか移動されました。</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>リンクまたは他のユーザーのフォルダーがその名前を使っています。プログラムはそこに何も保存しません。</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>Qt からのメッセージ</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>QLineEdit で Enter が押されました!</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>オペレーター氏名</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>オペレーター署名</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>ケース名</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ケース ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>検査日</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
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
        <translation>ケース名</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ケース ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>オペレーター</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>ケースを編集</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>ケースマネージャー</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>ケース名</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>ケース ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>ケースを削除</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新規ケース</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>ケースを開く</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>ケースを追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>検査を削除</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>最後の検査は削除できません</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>現在の検査を</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>新規検査</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>新しい検査を保存できませんでした。</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>検査を削除できませんでした。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>破棄しない限り、メモはメモ欄に残り、検査は開いたままになります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>「%1」はケースから削除されましたが、モジュールのフォルダー「%2」にあるそのコピーを削除できませんでした。%3

一覧にはケースに保存されている内容が表示されます。</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 検査を開くと再び表示され、ケースデータベースに書き込めるようになると保存されます。</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>これらのメモを保存できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>検査を削除</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>検査</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>ケース名:</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>ケース ID:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>会社:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>オペレーター:</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>産業用データベースの環境設定</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>産業用の環境設定</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新規ケースの追加情報</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>データベースのパス:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>パスを選択</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>保持したテキストを使う</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>保存済みのテキストを残す</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>後で決める</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>これらのテキストは、ケースデータベースが受け入れなかったときに保持されました: %1。

ケースデータベースのその場所には、保持したときとは別の内容が入っています: その後、このプログラムか別のプログラムで変更されました。「%2」は、今保存されている内容の代わりに保持したテキストを保存します。「%3」は保持したテキストを破棄します。「%4」はどちらもそのままにします: 保存済みのテキストが表示され、データベースメニューの「%5」に保持したテキストが一覧表示されます。</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>現在保存されている内容</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保持した内容</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>プログラムの実行中だけ保持されます: %1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>保存されるまで保持され、その間にプログラムを終了しても失われません。</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>ケースデータベースが受け入れなかったときに保持したテキストは表示されません: %1。

%2

データベースメニューの「%3」に一覧表示され、コピーまたは破棄できます。</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1 (No. %2)</translation>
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
        <translation>ケース %2 の検査 %1 のメモ</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>ケース %2 の検査 %1 の概要</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>ケース %3 の検査 %2 の「%1」のコメント</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>ケース %2 の検査 %1 のメモ</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>後で決めることを選びました。</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>その後、検査が署名されました: もう何も追加できません。</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>その後、同じ名前の別の画像に置き換えられた画像のために保持されていました。</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>そのケースはもうケースデータベースにありません。</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>そのケースデータベースが見つかりません: 移動されたか名前が変更されたか、ディスクがありません。</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>保持したテキスト</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>これらのテキストはケースデータベースが受け入れなかったときに保持されたもので、検査を開いても表示できません。コピーして別の場所に残すか、破棄してください。一覧を閉じると保持されたままになり、データベースメニューの「%1」で再び一覧表示されます。</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>これらのテキストはケースデータベースが受け入れなかったときに保持されたものですが、そのケースはもうケースデータベース「%1」にありません。コピーして別の場所に残すか、破棄してください。一覧を閉じると保持されたままになり、データベースメニューの「%2」で再び一覧表示されます。</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>保持しているテキストはありません: 入力した内容はすべてケースデータベースに保存されました。</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>これらのテキストはケースデータベースが受け入れなかったときに保持されたものです。次に検査を開くと、戻せるものが表示されて保存されます。ここではどれでもコピーまたは破棄できます。</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>ケースデータベース: %1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>プログラムの実行中は破棄されていますが、保持したテキストのファイルにはまだ残っています: %1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>%1 を破棄しますか? 元に戻すことはできません。</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>画像アーカイブ</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>画像機能 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>画像機能 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>測定結果</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>画像と測定結果を保存 [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>コピーを保存</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>画像を印刷</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>保存先フォルダーを設定</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>保存先フォルダーの表示/非表示</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>Corvane を終了</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>デバイスを自動検出</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>デバイスを自動で探す</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>デバイスの解像度</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>デバイスのプロパティ</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>ライブ画像を表示</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>ライブ画像を表示 [Space]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>画像を比較</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>ライブ比較ウィンドウ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>縮小 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>拡大 [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>画面に合わせる [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>画像の実寸表示</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>画像の実寸表示 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>全画面表示 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>画像調整</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>画像情報を表示</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>測定結果をエクスポート</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>表を表示</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>すべての項目をクリア [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>距離を測定</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>スマートライン</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>スマート距離測定</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>3 点による角度</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>3 点で角度を測定</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>2 直線による角度</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>2 本の直線を描いて角度を測定</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>3 点による半径</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>3 点で円を測定</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>半径指定による円</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>半径で円を測定</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>曲線の長さ</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>自由曲線を測定</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>自由形状</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>自由形状の面積を測定</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>オブジェクトをカウント</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>項目を選択</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>最後の項目を元に戻す [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>最後に元に戻した項目をやり直す [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>長方形を描画</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>定規を表示</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>十字線を表示</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>レチクル</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>ライブ画像にレチクルを表示</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>注釈線</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>線付き注釈</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>フォント &amp;&amp; 色</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>フォント &amp; 色を変更</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>項目の色</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>項目の色を変更</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>データベースの表示/非表示</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新規ケース</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>ケースマネージャーを開く</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>クイックヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>倍率の編集</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>ルートに設定</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>C:\ をルートに設定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>フォルダーをコピー</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>フォルダーを切り取り</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>フォルダーを貼り付け</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>ツリーを隠す</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>倍率をキャリブレーション</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>既知の距離 [mm] でキャリブレーション</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>画像を撮影 [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>カラーマッピング</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>カラーマッピング (4 段階)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>毛細血管モジュール</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>産業用モジュール</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>ダーモスコピーモジュール</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>描画のプロパティ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>フォントサイズを変更</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>毛細血管</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>毛細血管</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>透過画像</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>データベースウィンドウ</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>測定データは削除されます。
続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>測定データは削除されます。
閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>Telvaro のビデオキャプチャ機器が見つかりません。入力デバイスを選択してください。</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>ビデオキャプチャ機器がありません。</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>フォルダーツリーを隠す</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>フォルダーツリーを表示</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>指定したフォルダーを削除できませんでした</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>フォルダー名を変更できませんでした。</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>指定したディレクトリには同じ名前のフォルダーが既に存在します。</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>コピーできません</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>指定したフォルダーをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>指定したフォルダーをコピーできませんでした</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>保存済み画像</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>デジタルズーム: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>画像 (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>この画像には .txt ファイルがないため、キャリブレーションされていません。</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>キャリブレーション比: </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>ライブ画像を静止</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>ライブ画像を静止 [Space]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>ライブ画像</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>静止画像</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>マウスの左ボタンで項目を選択します。</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>マウスの左ボタンで画像を移動します。</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/ピクセル</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>倍率を選択する必要があります。</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>倍率を入力してください</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>同じ名前の倍率が既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>線を描き、実際の距離を入力してキャリブレーションします。</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>0 より大きい距離を入力する必要があります。</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>グリッドサイズ</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>グリッドサイズを入力 [ピクセル]:</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>レチクルファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>画像 (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>画像 (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>読み込む画像はライブ画像と同じサイズである必要があります </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>撮影するライブ画像がありません!</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>現在の検査は署名済みのため、
 変更できません</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>保存先のフォルダーとファイル名を選んでください。</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>測定結果を保存できませんでした。</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>画像のファイル名を入力してください。

測定結果も画像と同じ名前の
テキストファイルに保存されます。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>名前を付けてコピーを保存</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>画像 (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;画像 (*.jpg *.jpeg *.JPEG *.JPG);;画像 (*.bmp *.BMP);;画像 (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>保存する測定がありません</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>測定結果のファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>操作説明</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>画像モード</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>測定情報</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>全画面表示を閉じる</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>ドラッグして線を描きます。</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>円周上の 3 点を指定して円を描きます。</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>半径をドラッグして円を描きます。</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>2 本の線をドラッグして角度を描きます。</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>3 点を指定して角度を描きます。</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>パスを描いて曲線を作成します。</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>パスを描いて自由形状の領域を作成します。</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>頂点をクリックして多角形を描きます。ダブルクリックで多角形を閉じます。</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>オブジェクトをクリックしてカウントします。</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>注釈を付けるオブジェクトから線を引き、注釈を入力します。</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>テキストを書き込む位置をクリックします。</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>すべての項目を削除しました。</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Corvane について</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>ヘルプファイル「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>印刷する画像が選択されていません。</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>プレビューする画像が選択されていません。</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>一時ファイルのパス</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>選択したフォルダーは Corvane が画像の一時保存に使用しています。別のディレクトリを選択することを強くお勧めします。</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>新規ケース   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>ケースマネージャー   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>毛細血管顕微鏡 Halden データベース</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>新規ケース  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>ケースマネージャー  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>毛細血管顕微鏡 Perlan データベース</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>産業用データベースアドオン</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>新規ケース </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>ケースマネージャー </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>XYZ 測定データベース</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>データベースのバックアップを作成してください</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>ケースの削除エラー</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>開いているケースは削除できません!</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>言語を選択 (変更の適用には再起動が必要です):</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>表を隠す</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>表を表示</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>検査モジュール</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>まず［データベース］メニューからモジュールを開いてください</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>画像の保存先フォルダーが選択されていません。
今すぐ選択しますか?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>旧形式のデータベース「%1」は引き継がれませんでした: 現在のデータベース「%2」が既にあります。

旧形式のファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>旧形式のデータベース「%1」は引き継がれませんでした: 復号できませんでした (破損しているか、別のキーで暗号化されています)。

旧形式のファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>旧形式のデータベース</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>この画像の測定結果は表示されません。結果ファイルが、このプログラムが書き出す結果ファイルの上限を超えています（%1 行を超える、%2 文字を超える行がある、または合計 %3 百万文字を超える）。</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>録画の保存先フォルダーが選択されていません。
今すぐ選択しますか?</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>旧形式のデータベース「%1」は引き継がれませんでした: 現在のデータベース「%2」を書き込めませんでした。%3

旧形式のファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>このモジュールのケースデータベースに別のフォルダーを選びますか？</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>キャプチャデバイスの接続が切れています。それ以降画像が届いていないため、何も保存されませんでした。

デバイスを接続し直し、「デバイス」の「入力デバイス」で選び直してください。</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>旧形式のデータベース「%1」は引き継がれませんでした: プログラム専用のフォルダー「%2」に復号できませんでした。%3

旧形式のファイルはそのまま残されています。次に開くときに引き継がれます。</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>表示中の画像は前に表示していたケースまたは検査のものです。ここには保存されません。ここで撮影するにはライブ画像を表示してください。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>フォルダー「%1」はまだ貼り付け中です。貼り付けを中止して閉じますか？これまでに貼り付けた分は削除されます。</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>保存先フォルダー「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>「%1」は既に存在します。別のフォルダー名を選んでください。</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>グリッドサイズを入力 [%1]:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>「%1」は現在のディレクトリに既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>測定結果を「%1」として保存しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>フォルダー「%1」とその内容をすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>幅 (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>高さ (%1):</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>残るもの:</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>別のコピーが実行中です。終了してからもう一度貼り付けてください。</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>コピーされなかったもの:</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>すべてコピーされましたが、以下は元の場所に残ります:</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>旧形式のデータベース「%1」は引き継がれませんでした: 内容がケースデータベースではありません。

旧形式のファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>設定は保存されませんでした</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>ケースデータベース「%1」に録画を登録できません。

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>ケースデータベースは次のテキストを受け入れませんでした:
%1

「%2」はプログラムを終了し、テキストを保持します: 次にその検査を開くと再び表示され、ケースデータベースに書き込めるようになると保存されます。「%3」はテキストを保持せずにプログラムを終了します。「%4」はプログラムに戻ります。</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>ケースデータベースは次のテキストを受け入れませんでした。次回の起動のために保持することもできません:
%1

%2

「%3」はプログラムに戻り、ケースデータベースに書き込めるようになったら保存できます。「%4」はテキストを保持せずにプログラムを終了します。</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>設定 (ウィンドウの配置、倍率とその校正、フォントと色) を保存できませんでした。%1

「%2」で設定を保存せずに終了します。「%3」で終了をやめ、フォルダーに書き込めるようになってから再び「%4」を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>「%1」はリンクを通じて「%2」につながっており、ツリーに表示されているフォルダーの外にあります。そこではフォルダーの操作は行いません。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>フォルダー「%1」は移動されませんでした: すべてをコピーできませんでした。元のフォルダーはそのまま残ります。</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>コピーされた %n 個のファイルは再び削除されました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>コピーされた %n 個のファイルのうち、次のものが「%1」に残ります:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>フォルダー「%1」は一部だけコピーされました: %n 個のファイルを「%2」にコピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>この検査の録画「%1」は登録されていません: 録画中にプログラムが終了しました。現在 %n フレーム (長さ %2) で完成しました。

この検査に登録しますか? 登録しない場合、フォルダー「%3」にのみ残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>結果テキストのキャリブレーションは使用できません</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>これらのテキストは破棄できません: %1

保持されたままになります: 次にその検査を開いたときに再び表示され、ケースデータベースに書き込めるようになると保存されます。データベースメニューの「%2」に一覧表示されるので、そこで破棄できます。</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>0 より大きい距離を入力する必要があります。</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>タイトル: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>解像度: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>デバイス: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>倍率: 	 倍率なし</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>倍率: 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>測定データは削除されます。
続行してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>ケースには何も保存されませんでした: ケースデータベースは「%1」を受け入れられませんでした。

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>この名前で以前に保存された画像は、その結果とともに保持されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>「%1」をケースから削除できませんでした: 保存されたままです。</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>」、「</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>開いているケースの画像は一覧に表示されません。</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>これらのコメントは保存されませんでした: %1。ケースデータベースが受け入れられませんでした。

%2

%3 コメントエディターに再び表示されます。ケースデータベースに書き込めるようになったら、その OK で保存されます。</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>ケースをエクスポート</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>レポートの作成</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>新規検査</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>音声を録音</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>モジュールのフォルダー「%1」には画像を置けません。</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>ケースの追加</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新規ケース</translation>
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
        <source>All fields are mandatory</source>
        <translation>すべての項目が必須です</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>画像「%1」を読み込めません。%2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>ファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>ケースデータベース「%1」を開くことも作成することもできません。フォルダーが存在し、書き込みが許可されているか確認してください。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>ケースデータベース「%1」はデータベースキーで読み込めません: 別のキーで作成されたか、ケースデータベースではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>ファイル「%1」はケースデータベースではありません。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>ケースデータベース「%1」は破損しています: 内容の一部を読み込めません。バックアップ (隣の「backup」フォルダー内) から復元してください。</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>データベースを開けません</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>データベースを作成できません</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>データベースをエクスポートできません</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>データベースを切り離せません</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 番号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>破損したデータベース</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>そのままの状態を保つため、これ以上何も保存しません。</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>読み取り専用のデータベース</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>ケースデータベース「%1」は書き込みできないディスクまたはフォルダーにあります (読み取り専用)。ケースは表示できますが、何も保存できません。</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>データベース「%1」を現在のデータベース「%2」に変換できませんでした。%3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>ケースデータベース「%1」をこのバージョンのプログラム用に更新できませんでした。%2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>既存のケースを選択するか、新しいケースを作成する必要があります。</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>既存のケースを選択する必要があります。</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>ケースを選択する必要があります。</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>ケースを削除</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> 選択したケースを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>すべての項目が必須です</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>患者を追加できませんでした。</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 番号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>ケースは保存されていません</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>新しいケースはケースデータベース「%1」に保存されませんでした。%2

入力した内容はフォームに残っています。</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>このケースの変更はケースデータベース「%1」に保存されませんでした。%2

一覧には保存されているとおりのケースが表示されています。入力した内容はフォームに残っています。</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>ケースを削除できませんでした: まだケースデータベース「%1」に保存されています。

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>PDF ファイル「%1」は保存されませんでした。%2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>同じ名前の以前のファイルはそのまま残されています。</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>コピーを保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>テキストファイルを開く</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> 選択したファイルを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>「%1」を貼り付けできませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>「%1」の名前を変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>現在の検査は署名済みのため、
 変更できません</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>コメントを書く</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>通常のファイルではありません (フォルダー、デバイス、またはパイプです)。</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>ファイルを読み込む権限がありません。</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>ヘッダーでは %1 × %2 ピクセル (%3 メガピクセル) とされています。開けるのは %4 メガピクセルまでの画像です。</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>ファイルが空か破損しているか、画像が含まれていません。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Corvane の環境設定</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>削除メッセージを隠す</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>.txt ファイルを隠す</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>オーバーレイパターンの色:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>カウントカテゴリー</translation>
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
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Corvane の有効な機能</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>適切なデバイスが見つかりません</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Vardo 測定</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>毛細血管顕微鏡 Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>毛細血管顕微鏡 Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>毛細血管顕微鏡 Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Orlen 検査</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow アナログ</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Sable カメラ</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>毛細血管顕微鏡</translation>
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
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>保存せずに閉じる</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全てはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全ていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>長さ: 00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>ファイルサイズ: 0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>プレビュー中</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>ファイルサイズ: </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>長さ: </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>録画が途中で止まりました。%1

それまでに録画した部分は保持されます（長さ %2）。</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>ビデオを録画できませんでした。%1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>ビデオサイズ</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>解像度: 2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>解像度: 1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>解像度: 640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>長さ: 00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>プレビュー中</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>ファイルサイズ: 0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>録画に必要なビデオライブラリ (FFmpeg) を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>デバイスの画像形式は録画できません。</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>ポータブルデバイスの接続が切れました。</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>ファイルが、そのディスクまたはシステムで 1 つのファイルに許される最大サイズに達しました。</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>倍率なし</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>画像名:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>デバイス: </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>キャリブレーション:</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>SceneItemBase</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>個</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>周囲長</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>注釈テキスト</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>注釈テキストを入力: </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>定規</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>定規を回転</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>定規を回転: </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>データベースを開く際のエラー</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>データベースを閉じる際のエラー</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>トランザクションを開始できません</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>トランザクションをコミットできません</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>トランザクションをロールバックできません</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>言語を選択:</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  メインウィンドウを初期化しています...</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  アプリケーションを構築しています...</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  ファイルツリーを生成しています...</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  グラフィカルインターフェースを構築しています...</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>それを含むディスクまたはフォルダーには書き込めません (読み取り専用です)。</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>それを含むディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>破損しています。</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>ディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>「%1」を書き込めませんでした。%2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>もうそこにはありません: 開いている間に移動または削除されました。</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>開いている間に別のファイルに置き換えられました (例えば、復元されたバックアップや同期ツールによって)。現在そこにあるファイルで作業するには、モジュールを開き直してください。</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>それを入れるフォルダーが存在しません。</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>「%1」はこの検査に既に保存されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>「%1」はこの検査に既に保存されています (%2)。</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>1 つの検査には同じ名前のファイルを 1 つしか保存できません。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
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
        <source>Write comments here.</source>
        <translation>ここにコメントを書いてください。</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>コメントを書く</translation>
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
        <translation>ビデオを録画</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>検査に署名</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>検査は署名されませんでした: ケースデータベースに%1と署名を保存できませんでした。

%2

メモは入力したまま残ります。%3 ケースデータベースに書き込めるようになったら、もう一度署名してください。</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>検査は署名されませんでした: ケースデータベースに先に%1を保存できませんでした。

%2

この検査の概要を開くと入力した値が再び表示されます。%3 ケースデータベースに書き込めるようになったら、もう一度署名してください。</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>これらのメモは保存されませんでした: %1。ケースデータベースが受け入れられませんでした。

%2

%3 検査に再び表示され、ケースデータベースに書き込めるようになると、検査を開いたときかメモを変更したときに保存されます。</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>破棄されました</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>測定機能</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>ファイル機能</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>編集機能</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>その他の機能</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>データベース機能</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>ロック解除のパスワードを入力:</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>パスワードで保護</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>%n 個のファイルを書き込めませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>「%1」を書き込めませんでした。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>%n 個のファイルを除外しました。保存されている名前のままでは、ケースのフォルダーの外に書き込まれるためです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Z 測定</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>開始フレーム</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>終了フレーム</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  開始点を設定</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>デバイスに接続</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>測定器が見つかりませんでした。
測定器を接続して Corvane 産業用モジュールを再起動すると、
XYZ 測定が有効になります。</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>測定器から値を読み取れませんでした。
正しく接続されていることを確認し、&apos;デバイスに接続&apos; を押してください。</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>高さはケースに保存されませんでした: その値ファイルをモジュールのフォルダ「%1」に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>Z 測定を隠す</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>Z 測定を表示</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>XYZ データベースの環境設定</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>XYZ の環境設定</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新規ケースの追加情報</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>データベースのパス:</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>パスを選択</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>屈折率:</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>開始 z:</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Z 測定: 開始 z:</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>終了 z: </translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Z 測定: 終了 z:</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Z 測定: 開始点から:</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> 開始点から:</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  開始点を設定</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>撮影するライブ画像がありません!</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  終了点を設定</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  新規測定</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>測定器を待っています。測定器が再び応答すると点を取得できます。</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>Telvaro Image Viewer について</translation>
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
        <translation>新規ケース</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性別:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 番号:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>生年月日:</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>adjustmentForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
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
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>コントラスト強調</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>線を描き、対応する距離と 
現在の単位を入力してください:</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>カメラ出力形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>光学サイズ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2.5 インチ</translation>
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
        <translation>1/3 インチ   </translation>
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
        <translation>1/3 インチ    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>カメラ出力形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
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
        <translation>1/3 インチ (4:3)</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 インチ (4:3)</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>カメラのプロパティ</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>フレーム速度</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>通常速度</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>色の制御</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>ワンプッシュ WB</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R ゲイン</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B ゲイン</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標値</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>カテゴリー </translation>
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
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>倍率の編集</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>ケースマネージャー</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>ケースを開く</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> 新規ケース</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>ケースを編集</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>ケースを削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>ビデオサイズ</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>ビデオの最大長/サイズ</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>録画時間の上限 (秒):</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>ファイルサイズの上限 (MB):</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>長方形を描画します。幅と高さを選んでください:</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>幅 (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>高さ (mm):</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>カメラのプロパティ</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標値</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>色の制御</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>オート WB</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>ワンプッシュ WB</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R ゲイン</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G ゲイン</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B ゲイン</translation>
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
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
</TS>
