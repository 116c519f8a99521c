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
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Darkness</translation>
    </message>
    <message>
        <source>打印页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>打印份数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>自动分页</source>
        <translation>Collate</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>1,2,3; 1,2,3</source>
        <translation>1,2,3; 1,2,3</translation>
    </message>
    <message>
        <source>1,1; 2,2; 3,3</source>
        <translation>1,1; 2,2; 3,3</translation>
    </message>
    <message>
        <source>随打印机设置</source>
        <translation>Printer's setting</translation>
    </message>
    <message>
        <source>1（最淡）</source>
        <translation>1 (lightest)</translation>
    </message>
    <message>
        <source>4（较淡）</source>
        <translation>4 (light)</translation>
    </message>
    <message>
        <source>6（正常）</source>
        <translation>6 (normal)</translation>
    </message>
    <message>
        <source>10（较浓）</source>
        <translation>10 (dark)</translation>
    </message>
    <message>
        <source>15（最浓）</source>
        <translation>15 (darkest)</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Printing finished</translation>
    </message>
    <message>
        <source>打印取消</source>
        <translation>Printing cancelled</translation>
    </message>
    <message>
        <source>正在打印：%d/%d</source>
        <translation>Printing: %d/%d</translation>
    </message>
    <message>
        <source>当前选择的行数中存在已经打印过的行，是否需要再次打印这些行？</source>
        <translation>Some of the chosen rows were printed before. Print them again?</translation>
    </message>
    <message>
        <source>输入从当前页开始，需要打印的页数
（例：如当前是第4页，打印页数为3，则打印4、5、6三页）</source>
        <translation>Enter the number of pages to print from the current page on
(for example: on page 4, 3 pages print pages 4, 5 and 6)</translation>
    </message>
    <message>
        <source>请输入打印页数</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>输入打印份数，最少1份，最多%d份</source>
        <translation>Enter the number of copies, from 1 to %d</translation>
    </message>
    <message>
        <source>请输入打印份数</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>行号</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>选择数据</source>
        <translation>Choose rows</translation>
    </message>
    <message>
        <source>选择筛选列</source>
        <translation>Choose a column</translation>
    </message>
    <message>
        <source>请输入关键字</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>清除筛选</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>请选择筛选条件并输入关键字</source>
        <translation>Choose a column and enter a keyword</translation>
    </message>
    <message>
        <source>请选择要打印的行</source>
        <translation>Choose the rows to print</translation>
    </message>
    <message>
        <source>第一行的打印份数为所有行数的打印份数，具体每行的打印份数，可以单独设置。</source>
        <translation>The copies of the first row apply to every row; each row's copies can also be set on their own.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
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
