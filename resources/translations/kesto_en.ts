<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KsCommon</name>
    <message>
        <source>已经将Excel文件复制到本地Data目录下</source>
        <translation>The Excel file was copied to the Data folder</translation>
    </message>
    <message>
        <source>已经将字体文件复制到本地Font目录下</source>
        <translation>The font file was copied to the Font folder</translation>
    </message>
    <message>
        <source>已经将标签文件复制到本地Local目录下</source>
        <translation>The label file was copied to the Local folder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>搜索标签</source>
        <translation>Search labels</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>连接服务器失败，请稍后再试！</source>
        <translation>Could not connect to the server. Please try again later.</translation>
    </message>
    <message>
        <source>减少</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>左移</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>右移</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>尾巴区域
不能编辑</source>
        <translation>Tail area
cannot be edited</translation>
    </message>
    <message>
        <source>请输入文本内容</source>
        <translation>Enter the text</translation>
    </message>
    <message>
        <source>标签已锁定</source>
        <translation>The label is locked</translation>
    </message>
    <message>
        <source>标签已解锁</source>
        <translation>The label is unlocked</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>MMM d, yyyy</translation>
    </message>
    <message>
        <source>yyyy年MM月</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>MM月dd日</source>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>yyyy-MM</source>
        <translation>yyyy-MM</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>yyyy/MM</source>
        <translation>yyyy/MM</translation>
    </message>
    <message>
        <source>MM/dd</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>MM-dd-yyyy</translation>
    </message>
    <message>
        <source>dd-MM-yyyy</source>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>日期偏移</source>
        <translation>Date offset</translation>
    </message>
    <message>
        <source>范围：-9999～9999，单位：天</source>
        <translation>Range: -9999 to 9999, in days</translation>
    </message>
    <message>
        <source>请输入日期偏移</source>
        <translation>Enter the date offset</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>天</source>
        <translation> d</translation>
    </message>
    <message>
        <source>当前内容为空，或不存在可以递变的内容！</source>
        <translation>The content is empty or has no number that can count up or down.</translation>
    </message>
    <message>
        <source>变化量</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>数据内容中的数字将按照此数值进行递变
正数表示递增，负数表示递减</source>
        <translation>The number in the content changes by this step on each page.
A positive step counts up, a negative one counts down.</translation>
    </message>
    <message>
        <source>请输入变化量</source>
        <translation>Enter the step</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Content source</translation>
    </message>
    <message>
        <source>手工输入</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>当前内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>数据列名</source>
        <translation>Data column</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>选中所属表格</source>
        <translation>Select the table</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Merge cells</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Split cells</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Letter spacing</translation>
    </message>
    <message>
        <source>请输入字间距</source>
        <translation>Enter the letter spacing</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>请输入行间距</source>
        <translation>Enter the line spacing</translation>
    </message>
    <message>
        <source>关闭“自动计算高度”后，如果设置的高度过低，为了适应高度，文字将会缩小显示效果。</source>
        <translation>With "Fit height to text" off, text in a box that is too low is drawn smaller to fit.</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>1.0倍</source>
        <translation>1.0×</translation>
    </message>
    <message>
        <source>1.2倍</source>
        <translation>1.2×</translation>
    </message>
    <message>
        <source>1.5倍</source>
        <translation>1.5×</translation>
    </message>
    <message>
        <source>2.0倍</source>
        <translation>2.0×</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>自动计算高度</source>
        <translation>Fit height to text</translation>
    </message>
    <message>
        <source>一维码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>编码模式</source>
        <translation>Symbology</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>文字位置</source>
        <translation>Text position</translation>
    </message>
    <message>
        <source>无文字</source>
        <translation>None</translation>
    </message>
    <message>
        <source>条码上方</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>条码下方</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>显示起始/终止符</source>
        <translation>Show start and stop characters</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>文字水平对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>居左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>居右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>文字垂直对齐</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>居上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>居下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>空白区域</source>
        <translation>Quiet zone</translation>
    </message>
    <message>
        <source>纠错级别</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Quartile</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>颜色阈值</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>范围：0～255</source>
        <translation>Range: 0 to 255</translation>
    </message>
    <message>
        <source>请输入颜色阈值</source>
        <translation>Enter the threshold</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>图片 和 Logo</source>
        <translation>Pictures and logos</translation>
    </message>
    <message>
        <source>Logo文件</source>
        <translation>Logo file</translation>
    </message>
    <message>
        <source>颜色模式</source>
        <translation>Colour mode</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>半色调</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>平铺显示</source>
        <translation>Stretch to fit</translation>
    </message>
    <message>
        <source>虚实间隔</source>
        <translation>Dash length</translation>
    </message>
    <message>
        <source>请输入虚实间隔</source>
        <translation>Enter the dash length</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>线条样式</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>请输入线条宽度</source>
        <translation>Enter the line width</translation>
    </message>
    <message>
        <source>圆角半径</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>请输入圆角半径</source>
        <translation>Enter the corner radius</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>矩形形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>内部填充</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>表格行数</source>
        <translation>Table rows</translation>
    </message>
    <message>
        <source>表格列数</source>
        <translation>Table columns</translation>
    </message>
    <message>
        <source>最少 1 行，最多 10 行</source>
        <translation>From 1 to 10 rows</translation>
    </message>
    <message>
        <source>最少 1 列，最多 10 列</source>
        <translation>From 1 to 10 columns</translation>
    </message>
    <message>
        <source>请输入表格行数</source>
        <translation>Enter the number of rows</translation>
    </message>
    <message>
        <source>请输入表格列数</source>
        <translation>Enter the number of columns</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>请输入第 %d 行的高度</source>
        <translation>Enter the height of row %d</translation>
    </message>
    <message>
        <source>请输入第 %d 列的宽度</source>
        <translation>Enter the width of column %d</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>%d 行</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>%d 列</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>第 %d 行高度</source>
        <translation>Row %d height</translation>
    </message>
    <message>
        <source>第 %d 列宽度</source>
        <translation>Column %d width</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>参与打印</source>
        <translation>Print this element</translation>
    </message>
</context>
<context>
    <name>InfoPlist</name>
    <message>
        <source>CFBundleDisplayName</source>
        <translation>Kesto</translation>
    </message>
</context>
</TS>
