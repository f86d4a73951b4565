<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Adjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>调整图像</translation>
    </message>
</context>
<context>
    <name>AdjustmentVideo</name>
    <message>
        <source>Adjust Image Video</source>
        <translation>调整视频图像</translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>The sound note could not be saved.</source>
        <translation>无法保存语音备注。</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>d-MM-yyyy</source>
        <extracomment>The order in which a date of birth is shown, in date format letters: d day, MM month (two digits), yyyy year. Whatever else stands between them is shown as written.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>CapiCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>医师姓名</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>医师签名</translation>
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
        <translation>形态</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>检查摘要</translation>
    </message>
</context>
<context>
    <name>CapiCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>病史</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>现状</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>处置</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>CapiDocument</name>
    <message>
        <source># Capillaries / mm</source>
        <translation>毛细血管数 / mm</translation>
    </message>
    <message>
        <source># Capillaries (N)</source>
        <translation>毛细血管数（N）</translation>
    </message>
    <message>
        <source>Enlarged Loops</source>
        <translation>扩张袢</translation>
    </message>
    <message>
        <source>Giant Capillary (M)</source>
        <translation>巨大毛细血管（M）</translation>
    </message>
    <message>
        <source>Giant Capillary</source>
        <translation>巨大毛细血管</translation>
    </message>
    <message>
        <source>Max Diameter  (D)</source>
        <translation>最大直径（D）</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>检查摘要</translation>
    </message>
    <message>
        <source>CSURI</source>
        <translation>CSURI</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>All fingers should have at least 1 capillary</source>
        <translation>每个手指至少应有 1 条毛细血管</translation>
    </message>
    <message>
        <source>At least one giant capillary should be present</source>
        <translation>至少应存在一条巨大毛细血管</translation>
    </message>
    <message>
        <source>Giant capillary cannot be smaller than 50um</source>
        <translation>巨大毛细血管不能小于 50um</translation>
    </message>
    <message>
        <source>Calculated on finger </source>
        <translation>计算所用手指 </translation>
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
        <translation>编辑病例</translation>
    </message>
</context>
<context>
    <name>CapiNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓氏：</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
</context>
<context>
    <name>CapiNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>病史</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>现状</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>处置</translation>
    </message>
</context>
<context>
    <name>CapiPreferences</name>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>毛细血管数据库首选项</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>毛细血管首选项</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>数据库路径：</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新建病例的附加信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>无法删除最后一个检查</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>确定要将当前检查</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>永久删除吗？</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>无法删除检查。</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>当前检查已签署，
 因此图像不会保存到数据库。</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>取消随访</translation>
    </message>
    <message>
        <source>Examination Summary</source>
        <translation>检查摘要</translation>
    </message>
    <message>
        <source>The stored summary of this examination could not be read. It is shown read-only and kept unchanged.</source>
        <translation>无法读取此检查已保存的摘要。摘要以只读方式显示并保持不变。</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新建检查</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>无法保存新检查。</translation>
    </message>
    <message>
        <source>Finger %1 is not followed up: the case database could not store it.</source>
        <translation>手指 %1 未设为随访：病例数据库无法保存。</translation>
    </message>
    <message>
        <source>Finger %1 is still followed up: the case database could not store the change.</source>
        <translation>手指 %1 仍在随访中：病例数据库无法保存此更改。</translation>
    </message>
    <message>
        <source>This summary was not stored: %1. The case database could not take it.

%2

The summary of this examination shows the values typed again when it is opened, and stores them when its window is closed. %3</source>
        <translation>此摘要未保存：%1。病例数据库无法接收。

%2

打开此检查的摘要时会再次显示已输入的值，关闭其窗口时会保存它们。%3</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataBase</name>
    <message>
        <source>Current examination is signed, therefore it cannot be changed.</source>
        <translation>当前检查已签署，因此无法更改。</translation>
    </message>
    <message>
        <source>The recording it stands for is not in the case database&apos;s folder.</source>
        <translation>它所对应的录像不在病例数据库的文件夹中。</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleDataCapi</name>
    <message>
        <source>the examination&apos;s notes</source>
        <translation>检查的备注</translation>
    </message>
    <message>
        <source>finger %1</source>
        <translation>手指 %1</translation>
    </message>
</context>
<context>
    <name>CapillaryModuleGUI</name>
    <message>
        <source>Follow up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>创建检查报告</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新建检查</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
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
        <translation>检查摘要</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
</context>
<context>
    <name>CaptureThread</name>
    <message>
        <source>The portable device is not open.</source>
        <translation>便携设备未打开。</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>Export Case Directory</source>
        <translation>导出病例目录</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>没有要导出的文件</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 个文件</translation>
    </message>
    <message>
        <source>The case could not be exported.</source>
        <translation>无法导出病例。</translation>
    </message>
    <message>
        <source>Recordings that could not be copied: %1</source>
        <translation>无法复制的录制内容：%1</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>病例已导出到当前位置：</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>导出检查可能需要几分钟。
要写入的文件数：</translation>
    </message>
    <message>
        <source>The case was exported only in part to: %1</source>
        <translation>病例仅部分导出到：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written.</source>
        <translation>
            <numerusform>已写入 %n 个文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>Click here to insert an image</source>
        <translation>单击此处插入图像</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>CompareLiveWindow</name>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Compare Window</source>
        <translation>打开比较窗口(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save Compare Window</source>
        <translation>保存比较窗口(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>参考图像的格式与实时图像不同！ 
参考图像将被缩放。 </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Compare Live (*.cml)</source>
        <translation>实时比较 (*.cml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>“%1”已存在于当前目录中。要覆盖它吗？</translation>
    </message>
    <message>
        <source>There is no reference picture to save yet.</source>
        <translation>还没有可保存的参考图像。</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>比较窗口</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>清空窗口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;4 images</source>
        <translation>4 幅图像(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;2 images</source>
        <translation>2 幅图像(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;1 image</source>
        <translation>1 幅图像(&amp;1)</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>适应视图</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
</context>
<context>
    <name>CopierWorker</name>
    <message>
        <source>The file to copy is gone: it was removed or moved.</source>
        <translation>要复制的文件已不存在：它已被删除或移动。</translation>
    </message>
    <message>
        <source>The file to copy could not be read.</source>
        <translation>无法读取要复制的文件。</translation>
    </message>
</context>
<context>
    <name>CopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>备份数据库文件</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>复制失败，未选择导出位置。</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>已导出到</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>无法导出到</translation>
    </message>
</context>
<context>
    <name>CreateReport</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Click here to add Logo</source>
        <translation>单击此处添加徽标</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>Click here to add title </source>
        <translation>单击此处添加标题 </translation>
    </message>
    <message>
        <source>and subTitle</source>
        <translation>和副标题</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>图像 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>请输入模板名称。</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>确定要删除当前模板吗？</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>报告目录</translation>
    </message>
    <message>
        <source>Measurement Results</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>仅显示前 %1 行。</translation>
    </message>
    <message>
        <source>The rest of the comments is left out.</source>
        <translation>其余备注已省略。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read. %2</source>
        <translation>无法读取徽标“%1”。%2</translation>
    </message>
    <message numerus="yes">
        <source>The first page is too big to fit in one page and will be split into %n pages.</source>
        <translation>
            <numerusform>第一页内容过多，无法放入一页，将拆分为 %n 页。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateReportImageView</name>
    <message>
        <source>Follow Up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>已随访</translation>
    </message>
    <message>
        <source>Click on an image to insert into report</source>
        <translation>单击图像将其插入报告</translation>
    </message>
</context>
<context>
    <name>CreateReportTitleDialog</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DermoCreateReport</name>
    <message>
        <source>Printed name of Physician</source>
        <translation>医师姓名</translation>
    </message>
    <message>
        <source>Signature of Physician</source>
        <translation>医师签名</translation>
    </message>
    <message>
        <source>Maximum amount of views reach</source>
        <translation>已达到最大视图数</translation>
    </message>
</context>
<context>
    <name>DermoCreateReportTable</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Anamnesis</source>
        <translation>病史</translation>
    </message>
    <message>
        <source>Hereditary</source>
        <translation>家族史</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>皮肤类型</translation>
    </message>
    <message>
        <source>Previous Skin Diseases</source>
        <translation>既往皮肤病</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>现状</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>处置</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>DermoEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>编辑病例</translation>
    </message>
</context>
<context>
    <name>DermoGUI</name>
    <message>
        <source>Delete Case</source>
        <translation>删除病例</translation>
    </message>
    <message>
        <source>The case holds signed examinations. Delete them permanently too?</source>
        <translation>该病例包含已签署的检查。是否也将其永久删除？</translation>
    </message>
</context>
<context>
    <name>DermoIconView</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>无法读取图像。</translation>
    </message>
</context>
<context>
    <name>DermoModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>无法删除最后一个检查</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>确定要将当前检查</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>永久删除吗？</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>当前检查已签署，
 因此图像不会保存到数据库。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>手术切除</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>移除标记</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>删除视图</translation>
    </message>
    <message>
        <source> Are you sure to delete selected view and all it content permanently ?</source>
        <translation> 确定要永久删除所选视图及其全部内容吗？</translation>
    </message>
    <message>
        <source>Open File(s)</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>图像 (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>无法读取图像。</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Image Device</source>
        <translation>图像设备</translation>
    </message>
    <message>
        <source>Select Image Device:</source>
        <translation>选择图像设备：</translation>
    </message>
    <message>
        <source> Maximum amount of views reached. To add further views delete previous taken.</source>
        <translation> 已达到最大视图数。要添加更多视图，请删除之前拍摄的视图。</translation>
    </message>
    <message>
        <source>The view could not be deleted; it is kept, with its pictures and moles. The case database could not be changed.</source>
        <translation>无法删除该视图；该视图及其图像和痣均被保留。无法更改病例数据库。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored in the view; the view is kept as it was. The case database could not take it.</source>
        <translation>“%1”未保存到视图中；视图保持原样。病例数据库无法接收该图像。</translation>
    </message>
    <message>
        <source>The view was not turned; it is kept as it was. The case database could not be changed.</source>
        <translation>视图未旋转；视图保持原样。无法更改病例数据库。</translation>
    </message>
    <message>
        <source>The case database could not take these pictures:</source>
        <translation>病例数据库无法接收以下图像：</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新建检查</translation>
    </message>
    <message>
        <source>The new examination could not be stored.</source>
        <translation>无法保存新检查。</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>无法删除检查。</translation>
    </message>
    <message>
        <source>The mole&apos;s flag was not changed; it is kept as it was. The case database could not be changed.</source>
        <translation>痣的标记未更改；标记保持原样。无法更改病例数据库。</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it. It is kept, and stored in this examination when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>设备中的图像未保存：病例数据库无法接收该图像。图像已保留，将在设备重新连接、下一张图像到达或再次打开检查时保存到此检查中。</translation>
    </message>
    <message>
        <source>The picture from the device was not stored: the case database could not take it, and it could not be kept either. It is still on the device: once there is room, copy it from there with &quot;Import External Pictures&quot;.</source>
        <translation>设备中的图像未保存：病例数据库无法接收该图像，也无法保留该图像。它仍在设备上：有空间后，请使用“导入外部图像”从设备复制。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination cannot be stored: the examination is signed. They are still on the device: copy them from there into another examination with &quot;Import External Pictures&quot;.</source>
        <translation>为此检查保留的设备图像无法保存：该检查已签名。这些图像仍在设备上：请使用“导入外部图像”将其从设备复制到其他检查中。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination wait for a free view: delete a view, then open the examination again.</source>
        <translation>为此检查保留的设备图像正在等待空闲视图：请删除一个视图，然后再次打开该检查。</translation>
    </message>
    <message>
        <source>The pictures from the device kept for this examination could still not be stored. They stay kept, and are stored when the device connects again, the next picture arrives or the examination is opened again.</source>
        <translation>为此检查保留的设备图像仍无法保存。这些图像将继续保留，并在设备重新连接、下一张图像到达或再次打开检查时保存。</translation>
    </message>
    <message>
        <source>The photo from the device could not be received into the folder &quot;%1&quot;. %2

It is still on the device.</source>
        <translation>无法将设备中的照片接收到文件夹“%1”。%2

照片仍在设备上。</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>签署检查</translation>
    </message>
    <message>
        <source>The pictures from the device kept for examination %1 of %2 could not be stored yet: the case database did not take them. A signed examination takes no more pictures: signing drops them from the program, and they stay only on the device.

Sign all the same?</source>
        <translation>为病例 %2 的检查 %1 保留的设备图片尚未能保存：病例数据库未接收它们。已签署的检查不再接收图片：签署后程序将丢弃它们，它们只保留在设备上。

仍要签署吗？</translation>
    </message>
</context>
<context>
    <name>DermoModuleCombined</name>
    <message>
        <source>Hand Map</source>
        <translation>手部图</translation>
    </message>
    <message>
        <source>Body Map</source>
        <translation>人体图</translation>
    </message>
</context>
<context>
    <name>DermoModuleData</name>
    <message>
        <source>a picture of %1</source>
        <translation>%1 上的图片</translation>
    </message>
    <message>
        <source>the Front Body Map</source>
        <translation>人体正面图</translation>
    </message>
    <message>
        <source>the Back Body Map</source>
        <translation>人体背面图</translation>
    </message>
    <message>
        <source>Image view nr.%1</source>
        <translation>图像视图编号 %1</translation>
    </message>
    <message>
        <source>finger %1 of the Hand Map</source>
        <translation>手部图的手指 %1</translation>
    </message>
    <message>
        <source>another mole of %1</source>
        <translation>%1 上的另一颗痣</translation>
    </message>
    <message>
        <source>a mole of %1</source>
        <translation>%1 上的一颗痣</translation>
    </message>
</context>
<context>
    <name>DermoModuleDataDermo</name>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Anamnesis:</source>
        <translation>病史：</translation>
    </message>
    <message>
        <source>Hereditary:</source>
        <translation>家族史：</translation>
    </message>
    <message>
        <source>Skin type:</source>
        <translation>皮肤类型：</translation>
    </message>
    <message>
        <source>Previous skin diseases:</source>
        <translation>既往皮肤病：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>现状：</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>处置：</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Image view nr.</source>
        <translation>图像视图编号</translation>
    </message>
    <message>
        <source>Front Body Map</source>
        <translation>人体正面图</translation>
    </message>
    <message>
        <source>Back Body Map</source>
        <translation>人体背面图</translation>
    </message>
    <message>
        <source>Hand Map</source>
        <translation>手部图</translation>
    </message>
    <message>
        <source>The stored view is not a picture.</source>
        <translation>存储的视图不是图像。</translation>
    </message>
</context>
<context>
    <name>DermoModuleGUI</name>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Surgical Removal</source>
        <translation>手术切除</translation>
    </message>
    <message>
        <source>Remove Flag</source>
        <translation>移除标记</translation>
    </message>
    <message>
        <source>Import External Pictures</source>
        <translation>导入外部图像</translation>
    </message>
    <message>
        <source>Choose Camera Device</source>
        <translation>选择相机设备</translation>
    </message>
    <message>
        <source>Create Examination Report</source>
        <translation>创建检查报告</translation>
    </message>
    <message>
        <source>Examination</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
    </message>
    <message>
        <source>Move dialog</source>
        <translation>移动对话框</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Camera device connected</source>
        <translation>相机设备已连接</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>区域缩放</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
</context>
<context>
    <name>DermoNewCase</name>
    <message>
        <source>First Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓氏：</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
</context>
<context>
    <name>DermoNotes</name>
    <message>
        <source>Anamnesis</source>
        <translation>病史</translation>
    </message>
    <message>
        <source>Medical History</source>
        <translation>既往病史</translation>
    </message>
    <message>
        <source>Physical Examination</source>
        <translation>体格检查</translation>
    </message>
    <message>
        <source>Previous skin diseases</source>
        <translation>既往皮肤病</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>现状</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>处置</translation>
    </message>
    <message>
        <source>Patient accepts to store captured images</source>
        <translation>患者同意保存拍摄的图像</translation>
    </message>
</context>
<context>
    <name>DermoPreferences</name>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>毛细血管镜 Perlan</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>数据库路径：</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Genitals</source>
        <translation>生殖器</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新建病例的附加信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>ExaminationNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>签署检查</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>确定要签署并锁定该检查吗？</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签署</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>医师姓名</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>关键词</translation>
    </message>
</context>
<context>
    <name>FieldCaption</name>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s title followed by the colon that introduces its value.</extracomment>
        <translation>%1：</translation>
    </message>
</context>
<context>
    <name>FolderOperations</name>
    <message>
        <source>It is hidden: hidden files and folders are left as they are.</source>
        <translation>它是隐藏项：隐藏的文件和文件夹保持原样。</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted there: it is left as it is.</source>
        <translation>那里挂载了另一个磁盘或文件夹：保持原样。</translation>
    </message>
    <message>
        <source>It is gone: it was removed or moved meanwhile.</source>
        <translation>它已不存在：其间已被删除或移动。</translation>
    </message>
    <message>
        <source>It cannot be read: there is no permission to read it.</source>
        <translation>无法读取：没有读取它的权限。</translation>
    </message>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>无法从磁盘读取它。</translation>
    </message>
    <message>
        <source>There is no permission to remove it.</source>
        <translation>没有删除它的权限。</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>它正在使用中。</translation>
    </message>
    <message>
        <source>Something was put into it meanwhile.</source>
        <translation>其间有内容被放入其中。</translation>
    </message>
    <message>
        <source>It could not be removed.</source>
        <translation>无法删除它。</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is left as it is.</source>
        <translation>它既不是文件，也不是文件夹或链接（例如设备或管道）：保持原样。</translation>
    </message>
    <message>
        <source>It is neither a file, a folder nor a link (a device or a pipe, say): it is not copied.</source>
        <translation>它既不是文件，也不是文件夹或链接（例如设备或管道）：不会被复制。</translation>
    </message>
    <message>
        <source>Its name is not valid text: the program cannot copy it.</source>
        <translation>它的名称不是有效文本：程序无法复制它。</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>……另有 %1 项。</translation>
    </message>
    <message>
        <source>Something of that name is there already.</source>
        <translation>已存在同名的项目。</translation>
    </message>
    <message>
        <source>Another disk or folder is mounted on it, or it is in use.</source>
        <translation>其上挂载了另一个磁盘或文件夹，或者它正在使用中。</translation>
    </message>
    <message>
        <source>It is not a folder the tree works on.</source>
        <translation>它不是文件夹树可操作的文件夹。</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>The folder that would hold it is gone: it was removed or moved.</source>
        <translation>应包含它的文件夹已不存在：它已被删除或移动。</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>已有同名文件。</translation>
    </message>
    <message>
        <source>A folder of that name is there already.</source>
        <translation>已有同名文件夹。</translation>
    </message>
    <message>
        <source>The folder is gone: it was removed or moved.</source>
        <translation>文件夹已不存在：它已被删除或移动。</translation>
    </message>
    <message>
        <source>A link or another user&apos;s folder has its name: the program keeps nothing there.</source>
        <translation>一个链接或其他用户的文件夹占用了它的名称：程序不会在那里保存任何内容。</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>Message from Qt</source>
        <translation>来自 Qt 的消息</translation>
    </message>
    <message>
        <source>Return pressed in QLineEdit!</source>
        <translation>在 QLineEdit 中按下了回车键！</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportBase</name>
    <message>
        <source>Printed name of Operator</source>
        <translation>操作员姓名</translation>
    </message>
    <message>
        <source>Signature of Operator</source>
        <translation>操作员签名</translation>
    </message>
</context>
<context>
    <name>IndustryCreateReportTable</name>
    <message>
        <source>Case Name</source>
        <translation>病例名称</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>病例 ID</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>检验日期</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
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
        <translation>病例名称</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>病例 ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>操作员</translation>
    </message>
</context>
<context>
    <name>IndustryEditCase</name>
    <message>
        <source>Edit Case</source>
        <translation>编辑病例</translation>
    </message>
</context>
<context>
    <name>IndustryGUI</name>
    <message>
        <source>Case Manager</source>
        <translation>病例管理器</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>病例名称</translation>
    </message>
    <message>
        <source>Case ID</source>
        <translation>病例 ID</translation>
    </message>
    <message>
        <source>Case Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Case Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>删除病例</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新建病例</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>打开病例</translation>
    </message>
    <message>
        <source>Could not add case.</source>
        <translation>无法添加病例。</translation>
    </message>
</context>
<context>
    <name>IndustryModuleBase</name>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>无法删除最后一个检查</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>确定要将当前检查</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>永久删除吗？</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>新建检验</translation>
    </message>
    <message>
        <source>The new inspection could not be stored.</source>
        <translation>无法保存新检验。</translation>
    </message>
    <message>
        <source>The inspection could not be deleted.</source>
        <translation>无法删除检验。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>They stay in the notes field and the inspection stays open, unless you discard them.</source>
        <translation>除非您放弃这些备注，否则它们会保留在备注栏中，检验也保持打开。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted from the case, but its copy in the module&apos;s folder &quot;%2&quot; could not be removed. %3

The list shows what the case holds.</source>
        <translation>“%1”已从病例中删除，但无法移除其在模块文件夹“%2”中的副本。%3

列表显示的是病例中保存的内容。</translation>
    </message>
    <message>
        <source>%1 The inspection shows them again when it is opened, and stores them once the case database can be written to.</source>
        <translation>%1 打开该检验时会再次显示它们，病例数据库可以写入后即会保存。</translation>
    </message>
    <message>
        <source>These notes could not be stored: %1.</source>
        <translation>这些备注无法保存：%1。</translation>
    </message>
</context>
<context>
    <name>IndustryModuleGUI</name>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Delete Inspection</source>
        <translation>删除检验</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>检验</translation>
    </message>
</context>
<context>
    <name>IndustryNewCase</name>
    <message>
        <source>Case Name:</source>
        <translation>病例名称：</translation>
    </message>
    <message>
        <source>Case ID:</source>
        <translation>病例 ID：</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>公司：</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>操作员：</translation>
    </message>
</context>
<context>
    <name>IndustryPreferences</name>
    <message>
        <source>Industry Database Preferences</source>
        <translation>工业数据库首选项</translation>
    </message>
    <message>
        <source>Industry Preferences</source>
        <translation>工业首选项</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新建病例的附加信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>数据库路径：</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>选择路径</translation>
    </message>
</context>
<context>
    <name>KeptTextChoice</name>
    <message>
        <source>Use Kept Texts</source>
        <translation>使用保留的文本</translation>
    </message>
    <message>
        <source>Keep Stored Texts</source>
        <translation>保留已存的文本</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>稍后决定</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them: %1.

The case database holds something else in their place now than when they were kept: it was changed since, by this program or another. &quot;%2&quot; stores the kept texts in place of what is stored now. &quot;%3&quot; discards the kept texts. &quot;%4&quot; leaves both as they are: the stored texts are shown, and &quot;%5&quot; in the Database menu lists the kept ones.</source>
        <translation>这些文本是在病例数据库未接收它们时保留下来的：%1。

病例数据库中该位置现在的内容与保留它们时不同：此后已被本程序或其他程序更改。“%2”用保留的文本替换现在已存的内容。“%3”丢弃保留的文本。“%4”两者都保持不变：显示已存的文本，“数据库”菜单中的“%5”会列出保留的文本。</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>现在已存的内容</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保留的内容</translation>
    </message>
</context>
<context>
    <name>KeptTexts</name>
    <message>
        <source>They are kept only while the program runs: %1</source>
        <translation>它们仅在程序运行期间保留：%1</translation>
    </message>
    <message>
        <source>They are kept until they are stored, also when the program is closed meanwhile.</source>
        <translation>它们会一直保留到保存为止，即使在此期间关闭程序也不会丢失。</translation>
    </message>
    <message>
        <source>Texts kept when the case database did not take them are not shown: %1.

%2

They are listed by &quot;%3&quot; in the Database menu, to copy or discard.</source>
        <translation>病例数据库未接收时保留的文本不会显示：%1。

%2

“数据库”菜单中的“%3”会列出它们，可复制或丢弃。</translation>
    </message>
    <message>
        <source>case %1</source>
        <translation>编号 %1</translation>
    </message>
    <message>
        <source>%1 (case %2)</source>
        <translation>%1（编号 %2）</translation>
    </message>
    <message>
        <source>the case with ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1（ID %2）</translation>
    </message>
    <message>
        <source>the notes of examination %1 of %2</source>
        <translation>病例 %2 的检查 %1 的备注</translation>
    </message>
    <message>
        <source>the summary of examination %1 of %2</source>
        <translation>病例 %2 的检查 %1 的摘要</translation>
    </message>
    <message>
        <source>the comments of &quot;%1&quot; in examination %2 of %3</source>
        <translation>病例 %3 的检查 %2 中“%1”的备注</translation>
    </message>
    <message>
        <source>the notes of inspection %1 of %2</source>
        <translation>病例 %2 的检验 %1 的备注</translation>
    </message>
    <message>
        <source>You chose to decide about them later.</source>
        <translation>您选择了稍后再决定。</translation>
    </message>
    <message>
        <source>Their examination was signed since: nothing can be added to it.</source>
        <translation>其检查此后已签署：无法再添加任何内容。</translation>
    </message>
    <message>
        <source>They were kept for a picture that another picture of the same name replaced since.</source>
        <translation>它们是为一张图片保留的，而该图片此后已被另一张同名图片替换。</translation>
    </message>
    <message>
        <source>Their case is no longer in the case database.</source>
        <translation>其病例已不在病例数据库中。</translation>
    </message>
    <message>
        <source>Their case database cannot be found: it was moved or renamed, or its disk is not there.</source>
        <translation>找不到其病例数据库：它已被移动或重命名，或其磁盘不在。</translation>
    </message>
    <message>
        <source>Kept Texts</source>
        <translation>保留的文本</translation>
    </message>
</context>
<context>
    <name>KeptTextsList</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, and cannot be shown at their examination&apos;s opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%1&quot; in the Database menu lists them again.</source>
        <translation>这些文本是在病例数据库未接收它们时保留下来的，无法在打开其检查时显示。请复制它们以保存在别处，或将其丢弃；关闭列表会保留它们，“数据库”菜单中的“%1”会再次列出它们。</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them, but their case is no longer in the case database &quot;%1&quot;. Copy them to keep them elsewhere, or discard them; closing the list keeps them, and &quot;%2&quot; in the Database menu lists them again.</source>
        <translation>这些文本是在病例数据库未接收它们时保留下来的，但其病例已不在病例数据库“%1”中。请复制它们以保存在别处，或将其丢弃；关闭列表会保留它们，“数据库”菜单中的“%2”会再次列出它们。</translation>
    </message>
    <message>
        <source>No texts are kept: everything typed was stored in the case databases.</source>
        <translation>没有保留的文本：输入的内容均已保存到病例数据库中。</translation>
    </message>
    <message>
        <source>These texts were kept when the case database did not take them. The next opening of their examination shows and stores those that can go back there; copy or discard any of them here.</source>
        <translation>这些文本是在病例数据库未接收它们时保留下来的。下次打开其检查时，可以放回的文本会被显示并保存；您可以在此复制或丢弃其中任何一项。</translation>
    </message>
    <message>
        <source>Case database: %1</source>
        <translation>病例数据库：%1</translation>
    </message>
    <message>
        <source>They are discarded while the program runs, but the file of kept texts still holds them: %1</source>
        <translation>在程序运行期间它们已被丢弃，但保留文本的文件中仍有它们：%1</translation>
    </message>
    <message>
        <source>Discard %1? They cannot be brought back.</source>
        <translation>要丢弃%1吗？丢弃后无法恢复。</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距离</translation>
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
        <translation>数据库</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Archive Images</source>
        <translation>图像存档</translation>
    </message>
    <message>
        <source>Images Functions1</source>
        <translation>图像功能 1</translation>
    </message>
    <message>
        <source>Images Functions2</source>
        <translation>图像功能 2</translation>
    </message>
    <message>
        <source>Measurement results</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save Image and Measurements&apos; Results [Ctrl+S]</source>
        <translation>保存图像和测量结果 [Ctrl+S]</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>打印图像</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Set Destination Folder</source>
        <translation>设置目标文件夹</translation>
    </message>
    <message>
        <source>Show/Hide Destination Folder</source>
        <translation>显示/隐藏目标文件夹</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Exit Corvane</source>
        <translation>退出 Corvane</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>自动检测设备</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>自动查找设备</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>设备属性</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>显示实时图像</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>显示实时图像 [空格]</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>比较图像</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>缩小 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>放大 [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>适应屏幕 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>图像原始大小</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>图像原始大小 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>全屏 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>显示图像信息</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>导出测量结果</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>清除所有项目 [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>测量距离</translation>
    </message>
    <message>
        <source>SmartLine</source>
        <translation>智能线</translation>
    </message>
    <message>
        <source>Smart Distance Measurement</source>
        <translation>智能距离测量</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>通过三点测量角度</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>两线角度</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>通过绘制两条线测量角度</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>三点半径</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>通过三点测量圆</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>按半径</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>按半径测量圆</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>曲线长度</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>测量自由曲线</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>自由形状</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>测量自由形状面积</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>计数对象</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>选择项目</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>撤销上一个项目 [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>重做上次撤销的项目 [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>显示十字线</translation>
    </message>
    <message>
        <source>Graticule</source>
        <translation>分划板</translation>
    </message>
    <message>
        <source>Show Graticule on Live Image</source>
        <translation>在实时图像上显示分划板</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>注释线</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>带线注释</translation>
    </message>
    <message>
        <source>Font &amp;&amp; Color</source>
        <translation>字体 &amp;&amp; 颜色</translation>
    </message>
    <message>
        <source>Change Font &amp; Color</source>
        <translation>更改字体 &amp; 颜色</translation>
    </message>
    <message>
        <source>Item Color</source>
        <translation>项目颜色</translation>
    </message>
    <message>
        <source>Change Item Color</source>
        <translation>更改项目颜色</translation>
    </message>
    <message>
        <source>Show/Hide Database</source>
        <translation>显示/隐藏数据库</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新建病例</translation>
    </message>
    <message>
        <source>Open Case Manager</source>
        <translation>打开病例管理器</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>编辑放大倍数</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Set as Root</source>
        <translation>设为根目录</translation>
    </message>
    <message>
        <source>Set C:\ as Root</source>
        <translation>将 C:\ 设为根目录</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <translation>复制文件夹</translation>
    </message>
    <message>
        <source>Cut Folder</source>
        <translation>剪切文件夹</translation>
    </message>
    <message>
        <source>Paste Folder</source>
        <translation>粘贴文件夹</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>隐藏树</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>校准放大倍数</translation>
    </message>
    <message>
        <source>Calibrate by Given Distance in [mm]</source>
        <translation>按给定距离 [mm] 校准</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>拍摄图像 [F11]</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Colour Mapping</source>
        <translation>颜色映射</translation>
    </message>
    <message>
        <source>Colour Mapping (4 levels)</source>
        <translation>颜色映射（4 级）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>毛细血管模块</translation>
    </message>
    <message>
        <source>Industrial Module</source>
        <translation>工业模块</translation>
    </message>
    <message>
        <source>Dermatoscopy Module</source>
        <translation>皮肤镜模块</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Render Properties</source>
        <translation>渲染属性</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>更改字号</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Capilary</source>
        <translation>毛细血管</translation>
    </message>
    <message>
        <source>Capillary</source>
        <translation>毛细血管</translation>
    </message>
    <message>
        <source>Transimage</source>
        <translation>透射图像</translation>
    </message>
    <message>
        <source>Database Window</source>
        <translation>数据库窗口</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>测量数据将被删除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to close?</source>
        <translation>测量数据将被删除。
确定要关闭吗？</translation>
    </message>
    <message>
        <source>Sorry, no Telvaro video capture hardware found. Please select Input device.</source>
        <translation>未找到 Telvaro 视频采集硬件。请选择输入设备。</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>没有视频采集硬件。</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>隐藏文件夹树</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>显示文件夹树</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Could not remove the specified folder</source>
        <translation>无法删除指定的文件夹</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>无法重命名文件夹。</translation>
    </message>
    <message>
        <source>A folder with that name already exists in the specified directory.</source>
        <translation>指定目录中已存在同名文件夹。</translation>
    </message>
    <message>
        <source>Copying not possible</source>
        <translation>无法复制</translation>
    </message>
    <message>
        <source>Could not copy the specific folder.</source>
        <translation>无法复制指定的文件夹。</translation>
    </message>
    <message>
        <source>Could not copy the specific folder</source>
        <translation>无法复制指定的文件夹</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Saved image</source>
        <translation>已保存的图像</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>数码变焦： </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>图像 (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There is no .txt file to open. The image is not calibrated.</source>
        <translation>没有可打开的 .txt 文件。图像未校准。</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍数： </translation>
    </message>
    <message>
        <source>Calibration ratio: </source>
        <translation>校准比例： </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>冻结实时图像</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>冻结实时图像 [空格]</translation>
    </message>
    <message>
        <source>Live image</source>
        <translation>实时图像</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Freezed image</source>
        <translation>冻结的图像</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>用鼠标左键选择项目。</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>用鼠标左键平移图像。</translation>
    </message>
    <message>
        <source>/pixels</source>
        <translation>/像素</translation>
    </message>
    <message>
        <source>You have to select a magnification.</source>
        <translation>必须选择放大倍数。</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>输入放大倍数</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>已存在同名的放大倍数，请选择其他名称。</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>绘制一条线并输入实际距离以进行校准。</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>输入网格大小 [像素]：</translation>
    </message>
    <message>
        <source>Open Graticule File</source>
        <translation>打开分划板文件</translation>
    </message>
    <message>
        <source>Images (*.tiff *.tif *.bmp *.png)</source>
        <translation>图像 (*.tiff *.tif *.bmp *.png)</translation>
    </message>
    <message>
        <source>Images (*.tiff *.bmp *.tif *.png)</source>
        <translation>图像 (*.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>无法加载图像。</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>加载的图像必须与实时图像大小相同 </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>没有可拍摄的实时图像！</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
    <message>
        <source>Choose a folder and a filename to save.</source>
        <translation>请选择要保存的文件夹和文件名。</translation>
    </message>
    <message>
        <source>The measurement results could not be saved.</source>
        <translation>无法保存测量结果。</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>无法保存图像。</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Enter a filename for the image.

This also saves the measurement results in a
text file with the same name as the image.</source>
        <translation>请输入图像的文件名。

测量结果也会保存到与图像
同名的文本文件中。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)</source>
        <translation>图像 (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;图像 (*.jpg *.jpeg *.JPEG *.JPG);;图像 (*.bmp *.BMP);;图像 (*.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>There are no measurement to be saved</source>
        <translation>没有要保存的测量</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Enter a filename for the measurement results.</source>
        <translation>请输入测量结果的文件名。</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Image mode</source>
        <translation>图像模式</translation>
    </message>
    <message>
        <source>Measurement information</source>
        <translation>测量信息</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>数码变焦</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>关闭全屏</translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>拖动以绘制直线。</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>在圆周上标记三个点以绘制圆。</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>拖动半径以绘制圆。</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>拖动两条线以绘制角度。</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>标记三个点以绘制角度。</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>绘制路径以创建曲线。</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>绘制路径以创建自由形状区域。</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>单击各顶点绘制多边形。双击以闭合多边形。</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>单击对象进行计数。</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>从要注释的对象绘制一条线并输入注释。</translation>
    </message>
    <message>
        <source>Press a point where you want to write a text.</source>
        <translation>单击要写入文本的位置。</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>已删除所有项目。</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>关于 Corvane</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>未找到帮助文件“%1”。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>There is no selected image to print.</source>
        <translation>没有选择要打印的图像。</translation>
    </message>
    <message>
        <source>There is no selected image to preview.</source>
        <translation>没有选择要预览的图像。</translation>
    </message>
    <message>
        <source>Temporary File Path</source>
        <translation>临时文件路径</translation>
    </message>
    <message>
        <source>The selected folder is used by Corvane for saving images temporary, it is highly recommended to select another directory.</source>
        <translation>所选文件夹被 Corvane 用于临时保存图像，强烈建议选择其他目录。</translation>
    </message>
    <message>
        <source>New Case   </source>
        <translation>新建病例   </translation>
    </message>
    <message>
        <source>Case Manager   </source>
        <translation>病例管理器   </translation>
    </message>
    <message>
        <source>Capillaroscopy Halden Database</source>
        <translation>毛细血管镜 Halden 数据库</translation>
    </message>
    <message>
        <source>New Case  </source>
        <translation>新建病例  </translation>
    </message>
    <message>
        <source>Case Manager  </source>
        <translation>病例管理器  </translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan Database</source>
        <translation>毛细血管镜 Perlan 数据库</translation>
    </message>
    <message>
        <source>Industry Database Add-On</source>
        <translation>工业数据库附加组件</translation>
    </message>
    <message>
        <source>New Case </source>
        <translation>新建病例 </translation>
    </message>
    <message>
        <source>Case Manager </source>
        <translation>病例管理器 </translation>
    </message>
    <message>
        <source>XYZ Measurement Database</source>
        <translation>XYZ 测量数据库</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>请备份您的数据库</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>删除病例时出错</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>无法删除已打开的病例！</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>选择语言（需要重新启动才能应用更改）：</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>隐藏表格</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>Inspection Module</source>
        <translation>检验模块</translation>
    </message>
    <message>
        <source>Open a module from the Database menu first</source>
        <translation>请先从“数据库”菜单打开一个模块</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the pictures.
Do you want to choose one now?</source>
        <translation>尚未选择图片的目标文件夹。
是否现在选择？</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: a current database &quot;%2&quot; is already there.

The legacy file was left as it is.</source>
        <translation>旧版数据库“%1”未被接管：已存在当前数据库“%2”。

旧版文件保持原样。</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered (it is damaged, or it was enciphered with another key).

The legacy file was left as it is.</source>
        <translation>旧版数据库“%1”未被接管：无法解密（文件已损坏，或使用了其他密钥加密）。

旧版文件保持原样。</translation>
    </message>
    <message>
        <source>Legacy database</source>
        <translation>旧版数据库</translation>
    </message>
    <message>
        <source>The measurement results of this picture are not shown: its results file is larger than any results file the program writes (more than %1 rows, a line of more than %2 characters, or more than %3 million characters).</source>
        <translation>此图片的测量结果未显示：其结果文件比本程序写出的任何结果文件都大（超过 %1 行、某行超过 %2 个字符，或总计超过 %3 百万个字符）。</translation>
    </message>
    <message>
        <source>No destination folder is chosen for the recordings.
Do you want to choose one now?</source>
        <translation>尚未选择录像的目标文件夹。
是否现在选择？</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: the current database &quot;%2&quot; could not be written. %3

The legacy file was left as it is.</source>
        <translation>旧版数据库“%1”未被接管：无法写入当前数据库“%2”。%3

旧版文件保持原样。</translation>
    </message>
    <message>
        <source>Choose another folder for this module&apos;s case database?</source>
        <translation>要为此模块的病例数据库选择另一个文件夹吗？</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>The capture device is disconnected: no picture has come from it since, so nothing was saved.

Connect it again and choose it under Device, Input Device.</source>
        <translation>采集设备已断开连接：此后没有收到任何图像，因此未保存任何内容。

请重新连接该设备，并在“设备”中的“输入设备”里重新选择它。</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: it could not be deciphered into the program&apos;s own folder &quot;%2&quot;. %3

The legacy file was left as it is; it is taken over at the next opening.</source>
        <translation>旧版数据库“%1”未被接管：无法将其解密到程序自己的文件夹“%2”中。%3

旧版文件保持原样；下次打开时将接管它。</translation>
    </message>
    <message>
        <source>The picture shown belongs to the case or examination shown before: it is not stored in this one. Show the live picture to take a picture here.</source>
        <translation>显示的图像属于之前显示的病例或检查：它不会保存到当前病例或检查中。请显示实时图像以在此拍摄。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is still being pasted. Stop pasting and close? What was pasted of it so far is removed.</source>
        <translation>文件夹“%1”仍在粘贴中。要停止粘贴并关闭吗？已粘贴的部分将被删除。</translation>
    </message>
    <message>
        <source>Destination folder &quot;%1&quot;</source>
        <translation>目标文件夹“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Choose a different folder name.</source>
        <translation>“%1”已存在。请选择其他文件夹名称。</translation>
    </message>
    <message>
        <source>Enter the grid size [%1]:</source>
        <translation>输入网格大小 [%1]：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in the current directory. Do you want to overwrite it?</source>
        <translation>“%1”已存在于当前目录中。要覆盖它吗？</translation>
    </message>
    <message>
        <source>The measurement results have been saved as &quot;%1&quot;.</source>
        <translation>测量结果已保存为“%1”。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &quot;%1&quot; and all its contents?</source>
        <translation>确定要删除文件夹“%1”及其所有内容吗？</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>宽度（%1）：</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>高度（%1）：</translation>
    </message>
    <message>
        <source>These stay:</source>
        <translation>保留以下项：</translation>
    </message>
    <message>
        <source>Another copy is under way: paste again once it has ended.</source>
        <translation>另一个复制正在进行：请在其结束后再次粘贴。</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>未复制的项：</translation>
    </message>
    <message>
        <source>It was copied whole, but these stay in its old place:</source>
        <translation>已完整复制，但以下项仍留在原位置：</translation>
    </message>
    <message>
        <source>The legacy database &quot;%1&quot; was not taken over: its contents are not a case database.

The legacy file was left as it is.</source>
        <translation>旧版数据库“%1”未被接管：其内容不是病例数据库。

旧版文件保持原样。</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>设置未保存</translation>
    </message>
    <message numerus="yes">
        <source>- and %n more</source>
        <comment>texts not stored</comment>
        <translation>
            <numerusform>- 以及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>No recording can be filed in the case database &quot;%1&quot;.

%2</source>
        <translation>无法将录像归档到病例数据库“%1”中。

%2</translation>
    </message>
    <message>
        <source>The case database did not take these texts:
%1

%2 leaves the program and keeps them: the next opening of their examination shows them again and stores them once the case database can be written to. %3 leaves the program without them. %4 stays.</source>
        <translation>病例数据库未接收以下文本：
%1

“%2”会退出程序并保留它们：下次打开其检查时会再次显示，并在病例数据库可以写入后保存。“%3”会退出程序而不保留它们。“%4”则留在程序中。</translation>
    </message>
    <message>
        <source>The case database did not take these texts, and they cannot be kept for the next start either:
%1

%2

%3 stays, to store them once the case database can be written to. %4 leaves the program without them.</source>
        <translation>病例数据库未接收以下文本，而且也无法为下次启动保留它们：
%1

%2

“%3”留在程序中，以便在病例数据库可以写入后保存它们。“%4”会退出程序而不保留它们。</translation>
    </message>
    <message>
        <source>The settings (window layout, magnifications and their calibrations, fonts and colours) could not be saved. %1

%2 to quit without them, or %3 to stay and choose %4 again once the folder can be written to.</source>
        <translation>无法保存设置（窗口布局、放大倍率及其校准、字体和颜色）。%1

选择“%2”将不保存设置直接退出；选择“%3”则留在程序中，待文件夹可写入后再次选择“%4”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads through a link to &quot;%2&quot;, outside the folders the tree shows: folder work is not done there.</source>
        <translation>“%1”通过链接指向“%2”，位于文件夹树显示的文件夹之外：不会在那里进行文件夹操作。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not moved: not all of it could be copied. The original folder stays as it was.</source>
        <translation>文件夹“%1”未移动：未能完整复制。原文件夹保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) copied were removed again.</source>
        <translation>
            <numerusform>已复制的 %n 个文件已再次删除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n file(s) copied, these stay in &quot;%1&quot;:</source>
        <translation>
            <numerusform>在已复制的 %n 个文件中，以下各项留在“%1”中：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; was copied only in part: %n file(s) copied into &quot;%2&quot;.</source>
        <translation>
            <numerusform>文件夹“%1”仅部分复制：已将 %n 个文件复制到“%2”。</numerusform>
        </translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
    <message numerus="yes">
        <source>The recording &quot;%1&quot; of this examination was not filed: the program ended while it was being recorded. It has been finished now, with %n frame(s) (duration %2).

File it into this examination? Otherwise it stays in the folder &quot;%3&quot; only.</source>
        <translation>
            <numerusform>此检查的录像“%1”未归档：录制时程序已结束。现已完成，共 %n 帧（时长 %2）。

将其归档到此检查中吗？否则它只会留在文件夹“%3”中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusable calibration in the results text</source>
        <translation>结果文本中的校准值不可用</translation>
    </message>
    <message>
        <source>These texts cannot be discarded: %1

They stay kept: the next opening of their examination shows them again and stores them once the case database can be written to, and &quot;%2&quot; in the Database menu lists them, to discard them there.</source>
        <translation>这些文本无法丢弃：%1

它们仍被保留：下次打开其检查时会再次显示，并在病例数据库可以写入时保存；“数据库”菜单中的“%2”会列出它们，可在那里丢弃。</translation>
    </message>
</context>
<context>
    <name>MeasurementsScene</name>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>标题： 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>分辨率： 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>设备： 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>放大倍数： 	 无放大倍数</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>放大倍数： 	</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Measurements&apos; datas will be deleted.
Are you sure you want to continue?</source>
        <translation>测量数据将被删除。
确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Nothing was stored in the case: the case database could not take &quot;%1&quot;.

%2</source>
        <translation>病例中未保存任何内容：病例数据库无法接收“%1”。

%2</translation>
    </message>
    <message>
        <source>The picture stored before under this name is kept, with its results.</source>
        <translation>此前以该名称保存的图像及其结果均已保留。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted from the case: it is still stored.</source>
        <translation>无法从病例中删除“%1”：它仍保存在病例中。</translation>
    </message>
    <message>
        <source>&quot;, &quot;</source>
        <comment>between two file names in quotation marks</comment>
        <translation>”、“</translation>
    </message>
    <message>
        <source>The pictures of the open case are not listed.</source>
        <translation>未列出已打开病例的图片。</translation>
    </message>
    <message>
        <source>These comments were not stored: %1. The case database could not take them.

%2

%3 The comments editor shows them again; its OK stores them once the case database can be written to.</source>
        <translation>这些备注未保存：%1。病例数据库无法接收。

%2

%3 备注编辑器会再次显示它们；病例数据库可以写入后，点其“确定”即可保存。</translation>
    </message>
</context>
<context>
    <name>ModuleBaseGUI</name>
    <message>
        <source>Export Case</source>
        <translation>导出病例</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>New Inspection</source>
        <translation>新建检验</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
</context>
<context>
    <name>ModuleDataBase</name>
    <message>
        <source>The module&apos;s folder &quot;%1&quot; cannot hold them.</source>
        <translation>模块文件夹“%1”无法容纳它们。</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Add Case</source>
        <translation>添加病例</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>新建病例</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>所有字段均为必填项</translation>
    </message>
</context>
<context>
    <name>OpenedPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read. %2</source>
        <translation>无法读取图片“%1”。%2</translation>
    </message>
</context>
<context>
    <name>PatientDatabase</name>
    <message>
        <source>The file was left as it is.</source>
        <translation>文件保持原样。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be opened or created. Check that its folder exists and that you may write to it.</source>
        <translation>无法打开或创建病例数据库“%1”。请检查其文件夹是否存在，以及您是否有写入权限。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; cannot be read with the database key: it was made with another key, or it is not a case database.</source>
        <translation>无法用数据库密钥读取病例数据库“%1”：它是用其他密钥创建的，或者不是病例数据库。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a case database.</source>
        <translation>文件“%1”不是病例数据库。</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is damaged: some of its contents cannot be read. Restore it from a backup copy (in the folder &quot;backup&quot; beside it).</source>
        <translation>病例数据库“%1”已损坏：部分内容无法读取。请从备份副本恢复（位于其旁边的“backup”文件夹中）。</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>无法创建数据库</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>无法导出数据库</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>无法分离数据库</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Damaged database</source>
        <translation>数据库已损坏</translation>
    </message>
    <message>
        <source>Nothing more is stored in it, so that it stays as it is.</source>
        <translation>为使其保持原样，不再向其中保存任何内容。</translation>
    </message>
    <message>
        <source>Read-only database</source>
        <translation>只读数据库</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; is on a disk or in a folder that cannot be written to (read-only). Its cases can be viewed, but nothing can be stored in it.</source>
        <translation>病例数据库“%1”位于无法写入的磁盘或文件夹中（只读）。可以查看其病例，但无法在其中保存任何内容。</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be turned into the current database &quot;%2&quot;. %3</source>
        <translation>无法将数据库“%1”转换为当前数据库“%2”。%3</translation>
    </message>
    <message>
        <source>The case database &quot;%1&quot; could not be brought up to date for this version of the program. %2</source>
        <translation>无法将病例数据库“%1”更新到本版本程序所需的结构。%2</translation>
    </message>
</context>
<context>
    <name>PatientGUI</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>You have to select an existing case or create a new one.</source>
        <translation>必须选择现有病例或新建病例。</translation>
    </message>
    <message>
        <source>You have to select an existing case.</source>
        <translation>必须选择现有病例。</translation>
    </message>
    <message>
        <source>You have to select a case.</source>
        <translation>必须选择病例。</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>删除病例</translation>
    </message>
    <message>
        <source> Are you sure to delete selected case permanently ?</source>
        <translation> 确定要永久删除所选病例吗？</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>所有字段均为必填项</translation>
    </message>
    <message>
        <source>Could not add patient.</source>
        <translation>无法添加患者。</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Case not stored</source>
        <translation>病例未保存</translation>
    </message>
    <message>
        <source>The new case was not stored in the case database &quot;%1&quot;. %2

What you typed is still in the form.</source>
        <translation>新病例未保存到病例数据库“%1”中。%2

您输入的内容仍在表单中。</translation>
    </message>
    <message>
        <source>The changes to this case were not stored in the case database &quot;%1&quot;. %2

The list shows the case as it is stored; what you typed is still in the form.</source>
        <translation>对此病例的更改未保存到病例数据库“%1”中。%2

列表显示的是已保存的病例；您输入的内容仍在表单中。</translation>
    </message>
    <message>
        <source>Could not delete the case: it is still stored in the case database &quot;%1&quot;.

%2</source>
        <translation>无法删除该病例：它仍保存在病例数据库“%1”中。

%2</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not saved. %2</source>
        <translation>未保存 PDF 文件“%1”。%2</translation>
    </message>
    <message>
        <source>The earlier file of that name was left as it is.</source>
        <translation>同名的原有文件保持不变。</translation>
    </message>
</context>
<context>
    <name>PicFolder</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Open text file</source>
        <translation>打开文本文件</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> 确定要永久删除所选文件吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted.</source>
        <translation>无法删除“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be pasted.</source>
        <translation>无法粘贴“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>无法重命名“%1”。</translation>
    </message>
</context>
<context>
    <name>PicFolderModule</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>填写备注</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is not a plain file (it is a folder, a device or a pipe).</source>
        <translation>这不是普通文件（而是文件夹、设备或管道）。</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>无权读取该文件。</translation>
    </message>
    <message>
        <source>Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.</source>
        <translation>其文件头声称有 %1 × %2 像素（%3 百万像素）；只能打开不超过 %4 百万像素的图片。</translation>
    </message>
    <message>
        <source>The file is empty or damaged, or it holds no picture.</source>
        <translation>文件为空或已损坏，或其中没有图片。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Corvane Preferences</source>
        <translation>Corvane 首选项</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>线条粗细</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>隐藏删除消息</translation>
    </message>
    <message>
        <source>Hide .txt Files</source>
        <translation>隐藏 .txt 文件</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>叠加图案颜色：</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>计数类别</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Corvane Enabled Functions</source>
        <translation>Corvane 已启用的功能</translation>
    </message>
</context>
<context>
    <name>ProductCategories</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>未识别到合适的设备</translation>
    </message>
    <message>
        <source>Vardo Measurement</source>
        <translation>Vardo 测量</translation>
    </message>
    <message>
        <source>Capillaroscopy Perlan</source>
        <translation>毛细血管镜 Perlan</translation>
    </message>
    <message>
        <source>Capillaroscopy Halden</source>
        <translation>毛细血管镜 Halden</translation>
    </message>
    <message>
        <source>Capillaroscopy Tovik</source>
        <translation>毛细血管镜 Tovik</translation>
    </message>
    <message>
        <source>Orlen Inspection</source>
        <translation>Orlen 检验</translation>
    </message>
    <message>
        <source>Marlow Analog</source>
        <translation>Marlow 模拟</translation>
    </message>
    <message>
        <source>Sable Camera</source>
        <translation>Sable 相机</translation>
    </message>
    <message>
        <source>Capillaroscopy</source>
        <translation>毛细血管镜</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>关闭且不保存</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>时长：00:00.000</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>文件大小：0MB</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>正在预览</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>文件大小： </translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>时长： </translation>
    </message>
    <message>
        <source>The recording stopped early. %1

What was recorded until then is kept (duration %2).</source>
        <translation>录制提前停止。%1

此前录制的内容已保留（时长 %2）。</translation>
    </message>
    <message>
        <source>The video could not be recorded. %1</source>
        <translation>无法录制视频。%1</translation>
    </message>
</context>
<context>
    <name>RecordWindowForm</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>视频尺寸</translation>
    </message>
    <message>
        <source>Resolution: 2000x1500</source>
        <translation>分辨率：2000x1500</translation>
    </message>
    <message>
        <source>Resolution: 1920x1080</source>
        <translation>分辨率：1920x1080</translation>
    </message>
    <message>
        <source>Resolution: 640x480</source>
        <translation>分辨率：640x480</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Duration: 00:00.000</source>
        <translation>时长：00:00.000</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>正在预览</translation>
    </message>
    <message>
        <source>File Size: 0MB</source>
        <translation>文件大小：0MB</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The video library (FFmpeg) that recordings need could not be loaded.</source>
        <translation>无法加载录制所需的视频库（FFmpeg）。</translation>
    </message>
    <message>
        <source>The device&apos;s picture format cannot be recorded.</source>
        <translation>无法录制该设备的图像格式。</translation>
    </message>
    <message>
        <source>The portable device was disconnected.</source>
        <translation>便携设备已断开连接。</translation>
    </message>
    <message>
        <source>The file reached the largest size that its disk or the system allows for one file.</source>
        <translation>文件已达到其磁盘或系统允许的单个文件最大大小。</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>No Magnification</source>
        <translation>无放大倍数</translation>
    </message>
    <message>
        <source>Image Name:</source>
        <translation>图像名称：</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>设备： </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>校准：</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Physical quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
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
        <translation>校准</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Perimiter</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>输入注释文本： </translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Rotate Ruler</source>
        <translation>旋转标尺</translation>
    </message>
    <message>
        <source>Rotate Ruler: </source>
        <translation>旋转标尺： </translation>
    </message>
</context>
<context>
    <name>SqlCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>打开数据库时出错</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>关闭数据库时出错</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>无法开始事务</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>无法提交事务</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>无法回滚事务</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select Language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>  Initiating main window...</source>
        <translation>  正在初始化主窗口……</translation>
    </message>
    <message>
        <source>  Building application...</source>
        <translation>  正在构建应用程序……</translation>
    </message>
    <message>
        <source>  Reading settings...</source>
        <translation>  正在读取设置……</translation>
    </message>
    <message>
        <source>  Generating file tree...</source>
        <translation>  正在生成文件树……</translation>
    </message>
    <message>
        <source>  Building the Graphical Interface...</source>
        <translation>  正在构建图形界面……</translation>
    </message>
</context>
<context>
    <name>StorageProblem</name>
    <message>
        <source>The disk or folder that holds it cannot be written to (it is read-only).</source>
        <translation>无法写入包含它的磁盘或文件夹（只读）。</translation>
    </message>
    <message>
        <source>The disk that holds it is full.</source>
        <translation>包含它的磁盘已满。</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>它已损坏。</translation>
    </message>
    <message>
        <source>It could not be written to the disk.</source>
        <translation>无法将其写入磁盘。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>无法写入“%1”。%2</translation>
    </message>
    <message>
        <source>It is no longer there: it was moved or deleted while it was open.</source>
        <translation>它已不在原处：在打开期间被移动或删除了。</translation>
    </message>
    <message>
        <source>Another file took its place while it was open (a restored backup or a synchronising tool, for example). Open the module again to work with the file that is there now.</source>
        <translation>在打开期间，另一个文件取代了它（例如恢复的备份或同步工具）。请重新打开模块，以使用现在位于该处的文件。</translation>
    </message>
    <message>
        <source>The folder that would hold it does not exist.</source>
        <translation>应包含它的文件夹不存在。</translation>
    </message>
</context>
<context>
    <name>StoredName</name>
    <message>
        <source>&quot;%1&quot; is stored already in this examination.</source>
        <translation>“%1”已保存在此检查中。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored already in this examination (%2).</source>
        <translation>“%1”已保存在此检查中（%2）。</translation>
    </message>
    <message>
        <source>An examination holds one file of a name: choose another name.</source>
        <translation>一次检查中每个名称只能有一个文件：请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>TXTFileInfo</name>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>在此处填写备注。</translation>
    </message>
    <message>
        <source>Write comments</source>
        <translation>填写备注</translation>
    </message>
</context>
<context>
    <name>TarnoviewProperties</name>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
</context>
<context>
    <name>TrackController</name>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
</context>
<context>
    <name>UnfinishedRecordings</name>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
</context>
<context>
    <name>UnstoredNotes</name>
    <message>
        <source>Sign Examination</source>
        <translation>签署检查</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 and its signature.

%2

The notes stay as typed. %3 Sign again once the case database can be written to.</source>
        <translation>检查未签署：病例数据库无法保存%1及其签名。

%2

备注保持输入时的内容。%3 病例数据库可以写入后，请重新签署。</translation>
    </message>
    <message>
        <source>The examination was not signed: the case database could not store %1 first.

%2

The summary of this examination shows the values typed again when it is opened. %3 Sign again once the case database can be written to.</source>
        <translation>检查未签署：病例数据库无法先保存%1。

%2

打开此检查的摘要时会再次显示已输入的值。%3 病例数据库可以写入后，请重新签署。</translation>
    </message>
    <message>
        <source>These notes were not stored: %1. The case database could not take them.

%2

%3 The examination shows them again and stores them, when it is opened or its notes change, once the case database can be written to.</source>
        <translation>这些备注未保存：%1。病例数据库无法接收。

%2

%3 该检查会再次显示它们，并在病例数据库可以写入后，于打开该检查或更改其备注时保存。</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>dropped</source>
        <translation>已丢弃</translation>
    </message>
</context>
<context>
    <name>VisibleIconsDialog</name>
    <message>
        <source>Measurements Functions</source>
        <translation>测量功能</translation>
    </message>
    <message>
        <source>Files Functions</source>
        <translation>文件功能</translation>
    </message>
    <message>
        <source>Edits Functions</source>
        <translation>编辑功能</translation>
    </message>
    <message>
        <source>Other Functions</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Database Functions</source>
        <translation>数据库功能</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Type Password to Unlock:</source>
        <translation>输入密码以解锁：</translation>
    </message>
    <message>
        <source>Password Protect</source>
        <translation>密码保护</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message numerus="yes">
        <source>%n file(s) could not be written.</source>
        <translation>
            <numerusform>%n 个文件无法写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written. %2</source>
        <translation>无法写入“%1”。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: under their stored names they would have been written outside the case&apos;s folder.</source>
        <translation>
            <numerusform>已略过 %n 个文件：若使用其存储的名称，它们将被写到病例文件夹之外。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XYZMeasurement</name>
    <message>
        <source>Z-Measurement</source>
        <translation>Z 测量</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>Stop Frame</source>
        <translation>结束帧</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  设置起点</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>连接到设备</translation>
    </message>
</context>
<context>
    <name>XYZModuleBase</name>
    <message>
        <source>No measuring instrument could be found.
Connect your instrument and restart Corvane Industrial Module
to enable XYZ-measurments.</source>
        <translation>未找到测量仪器。
请连接仪器并重新启动 Corvane 工业模块
以启用 XYZ 测量。</translation>
    </message>
    <message>
        <source>No value could be read from the Measuring Instrument.
Make sure you have connected it properly and press &apos;Connect to device&apos;.</source>
        <translation>无法从测量仪器读取数值。
请确认仪器已正确连接，然后按“连接到设备”。</translation>
    </message>
    <message>
        <source>The height was not stored in the case: its values file could not be written to the module&apos;s folder &quot;%1&quot;.</source>
        <translation>高度未保存到病例中：无法将其数值文件写入模块的文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>XYZModuleGUI</name>
    <message>
        <source>Hide Z Measurement</source>
        <translation>隐藏 Z 测量</translation>
    </message>
    <message>
        <source>Show Z Measurement</source>
        <translation>显示 Z 测量</translation>
    </message>
</context>
<context>
    <name>XYZPreferences</name>
    <message>
        <source>XYZ Database Preferences</source>
        <translation>XYZ 数据库首选项</translation>
    </message>
    <message>
        <source>XYZ Preferences</source>
        <translation>XYZ 首选项</translation>
    </message>
    <message>
        <source>Additional Information for a New Case</source>
        <translation>新建病例的附加信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>数据库路径：</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>选择路径</translation>
    </message>
</context>
<context>
    <name>ZMeasurement</name>
    <message>
        <source>Refractive Index:</source>
        <translation>折射率：</translation>
    </message>
    <message>
        <source>Start z:</source>
        <translation>起始 z：</translation>
    </message>
    <message>
        <source>Z-Measurment: Start z:</source>
        <translation>Z 测量：起始 z：</translation>
    </message>
    <message>
        <source>Stop z: </source>
        <translation>结束 z：</translation>
    </message>
    <message>
        <source>Z-Measurment: Stop z:</source>
        <translation>Z 测量：结束 z：</translation>
    </message>
    <message>
        <source>Z-Measurment: From Start:</source>
        <translation>Z 测量：距起点：</translation>
    </message>
    <message>
        <source> from start:</source>
        <translation> 距起点：</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>连接到设备</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接……</translation>
    </message>
    <message>
        <source>  Set START Point</source>
        <translation>  设置起点</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>没有可拍摄的实时图像！</translation>
    </message>
    <message>
        <source>  Set STOP Point</source>
        <translation>  设置终点</translation>
    </message>
    <message>
        <source>  New measure</source>
        <translation>  新建测量</translation>
    </message>
    <message>
        <source>Waiting for the gauge: a point can be taken once it answers again.</source>
        <translation>正在等待测量仪：测量仪再次应答后即可取点。</translation>
    </message>
</context>
<context>
    <name>aboutForm</name>
    <message>
        <source>About Telvaro Image Viewer</source>
        <translation>关于 Telvaro Image Viewer</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>addCaseDialog</name>
    <message>
        <source>New Case</source>
        <translation>新建病例</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓氏：</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>出生日期：</translation>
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
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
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
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>增强对比度</translation>
    </message>
</context>
<context>
    <name>adjustmentVideoForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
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
        <translation>校准</translation>
    </message>
    <message>
        <source>Draw a line and enter the corresponding 
distance and current unit:</source>
        <translation>绘制一条线并输入对应的 
距离和当前单位：</translation>
    </message>
</context>
<context>
    <name>camera5MPPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>相机输出格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>光学尺寸</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>1/2.5 inch</source>
        <translation>1/2.5 英寸</translation>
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
        <translation>1/3 英寸   </translation>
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
        <translation>1/3 英寸    </translation>
    </message>
</context>
<context>
    <name>cameraPinForm</name>
    <message>
        <source>Camera Pin</source>
        <translation>相机输出格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <translation>1/3 英寸（4:3）</translation>
    </message>
    <message>
        <source>1/4 inch (4:3)</source>
        <translation>1/4 英寸（4:3）</translation>
    </message>
</context>
<context>
    <name>cameraProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>相机属性</translation>
    </message>
    <message>
        <source>Frame Speed</source>
        <translation>帧速度</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>颜色控制</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>一键白平衡</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 增益</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 增益</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Marlow Definition</source>
        <translation>Marlow Definition</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Tarnoview</source>
        <translation>Tarnoview</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>categoryForm</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>类别 </translation>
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
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>editMagForm</name>
    <message>
        <source>Edit Magnifications</source>
        <translation>编辑放大倍数</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加……</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Case Manager</source>
        <translation>病例管理器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>打开病例</translation>
    </message>
    <message>
        <source> New Case</source>
        <translation> 新建病例</translation>
    </message>
    <message>
        <source>Edit Case</source>
        <translation>编辑病例</translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>删除病例</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>recordSettings</name>
    <message>
        <source>Video Size</source>
        <translation>视频尺寸</translation>
    </message>
    <message>
        <source>Maximum Video Duration/Size</source>
        <translation>视频最长时长/最大大小</translation>
    </message>
    <message>
        <source>Recording Time Limit( seconds ):</source>
        <translation>录制时间上限（秒）：</translation>
    </message>
    <message>
        <source>File Size Limit ( MB ) :</source>
        <translation>文件大小上限（MB）：</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>An rectangle will be drawn. Choose width and height:</source>
        <translation>将绘制一个矩形。请选择宽度和高度：</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>宽度（mm）：</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>高度（mm）：</translation>
    </message>
</context>
<context>
    <name>tarnoviewProperitesForm</name>
    <message>
        <source>Camera Properties</source>
        <translation>相机属性</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>颜色控制</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>一键白平衡</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 增益</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G 增益</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 增益</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
</TS>
