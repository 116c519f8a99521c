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
    <message>
        <source>Logo列表</source>
        <translation>Logos</translation>
    </message>
    <message>
        <source>再次打印</source>
        <translation>Print again</translation>
    </message>
    <message>
        <source>删除7天以前的打印记录</source>
        <translation>Delete the records older than 7 days</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>图片保存失败！</source>
        <translation>The picture could not be saved!</translation>
    </message>
    <message>
        <source>多语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>字体管理</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>已绑定当前标签！</source>
        <translation>Bound to the current label!</translation>
    </message>
    <message>
        <source>打印历史</source>
        <translation>Print history</translation>
    </message>
    <message>
        <source>打印图片不存在！</source>
        <translation>The printed picture is missing!</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>打开标签</source>
        <translation>Open label</translation>
    </message>
    <message>
        <source>数据文件无法读取，标签保持原来的绑定</source>
        <translation>The data file cannot be read; the label keeps its binding</translation>
    </message>
    <message>
        <source>新建或选择标签</source>
        <translation>New or choose a label</translation>
    </message>
    <message>
        <source>方向：</source>
        <translation>Rotation: </translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>未知打印机</source>
        <translation>Unknown printer</translation>
    </message>
    <message>
        <source>未连接打印机</source>
        <translation>No printer connected</translation>
    </message>
    <message>
        <source>标签保存失败！</source>
        <translation>The label could not be saved!</translation>
    </message>
    <message>
        <source>清理历史</source>
        <translation>Clean up</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>纸张间隔：</source>
        <translation>Paper: </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>评价与反馈</source>
        <translation>Rate and feedback</translation>
    </message>
    <message>
        <source>跟随系统语言</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>None</translation>
    </message>
    <message>
        <source>顺时针旋转90度</source>
        <translation>90° clockwise</translation>
    </message>
    <message>
        <source>顺时针旋转180度</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>逆时针旋转90度</source>
        <translation>90° counter-clockwise</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>New label</translation>
    </message>
    <message>
        <source>打印标签</source>
        <translation>Print label</translation>
    </message>
    <message>
        <source>标签模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>一维码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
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
