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
</context>
<context>
    <name>InfoPlist</name>
    <message>
        <source>CFBundleDisplayName</source>
        <translation>Kesto</translation>
    </message>
</context>
</TS>
