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
        <source>标签预览</source>
        <translation>Label preview</translation>
    </message>
    <message>
        <source>点击新建标签</source>
        <translation>Click to create a label</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>输入直接跳转到第几页</source>
        <translation>Enter the page to go to</translation>
    </message>
    <message>
        <source>请输入页数</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>直接输入页数</source>
        <translation>Enter a page number</translation>
    </message>
    <message>
        <source>通过条件筛选</source>
        <translation>Find by a filter</translation>
    </message>
    <message>
        <source>进入多选模式</source>
        <translation>Multiple selection on</translation>
    </message>
    <message>
        <source>进入单选模式</source>
        <translation>Single selection on</translation>
    </message>
    <message>
        <source>旋转方向：%d | 纸张类型：%@</source>
        <translation>Rotation: %d | Paper: %@</translation>
    </message>
    <message>
        <source>连续纸</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>定位孔</source>
        <translation>Holed</translation>
    </message>
    <message>
        <source>间隙纸</source>
        <translation>Gapped</translation>
    </message>
    <message>
        <source>黑标纸</source>
        <translation>Black mark</translation>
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
