<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KsCommon</name>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company</translation>
    </message>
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
        <source>%.2f 毫米</source>
        <translation>%.2f mm</translation>
    </message>
    <message>
        <source>%d 分钟</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>%d 小时</source>
        <translation>%d h</translation>
    </message>
    <message>
        <source>%d 点，%d mm</source>
        <translation>%d dots, %d mm</translation>
    </message>
    <message>
        <source>%d 页</source>
        <translation>%d pages</translation>
    </message>
    <message>
        <source>随打印机设置</source>
        <translation>Printer's own setting</translation>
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
        <source>1（最慢）</source>
        <translation>1 (slowest)</translation>
    </message>
    <message>
        <source>2（较慢）</source>
        <translation>2 (slow)</translation>
    </message>
    <message>
        <source>3（正常）</source>
        <translation>3 (normal)</translation>
    </message>
    <message>
        <source>4（较快）</source>
        <translation>4 (fast)</translation>
    </message>
    <message>
        <source>5（最快）</source>
        <translation>5 (fastest)</translation>
    </message>
    <message>
        <source>自动模式</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>经济模式</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>最大动力</source>
        <translation>Maximum power</translation>
    </message>
    <message>
        <source>最小声音</source>
        <translation>Quietest</translation>
    </message>
    <message>
        <source>MCU ID</source>
        <translation>MCU ID</translation>
    </message>
    <message>
        <source>PC名称</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>PC地址</source>
        <translation>Computer address</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>一键配置</source>
        <translation>One-key setup</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>当前没有连接到无线局域网，请前往”设置“——”无线局域网“进行设置</source>
        <translation>This computer is not connected to a network. Connect it in the network settings.</translation>
    </message>
    <message>
        <source>当前连接的打印机</source>
        <translation>Connected printer</translation>
    </message>
    <message>
        <source>打印机详情</source>
        <translation>Printer details</translation>
    </message>
    <message>
        <source>打印机基本信息</source>
        <translation>Printer information</translation>
    </message>
    <message>
        <source>打印机参数设置</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>生产厂家</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>打印精度</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>打印宽度</source>
        <translation>Print width</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>连接时间</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未知打印机</source>
        <translation>Unknown printer</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Darkness</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>纸张间隔</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>连续纸</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>定位孔</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>间隙纸</source>
        <translation>Gapped</translation>
    </message>
    <message>
        <source>黑标纸</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>间隔长度</source>
        <translation>Gap length</translation>
    </message>
    <message>
        <source>自动出纸</source>
        <translation>Automatic paper out</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Prompt tone</translation>
    </message>
    <message>
        <source>马达驱动方式</source>
        <translation>Motor mode</translation>
    </message>
    <message>
        <source>自动关机时间</source>
        <translation>Automatic power-off</translation>
    </message>
    <message>
        <source>更多打印机信息</source>
        <translation>Printer diagnostics</translation>
    </message>
    <message>
        <source>纸张间隔长度</source>
        <translation>Gap length</translation>
    </message>
    <message>
        <source>范围：%.f～%.f，单位：毫米</source>
        <translation>Range: %.f to %.f, in millimetres</translation>
    </message>
    <message>
        <source>请输入纸张间隔长度</source>
        <translation>Enter the gap length</translation>
    </message>
    <message>
        <source>间隔长度超出限定</source>
        <translation>The gap length is out of range</translation>
    </message>
    <message>
        <source>量产日期</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>打印头温度</source>
        <translation>Head temperature</translation>
    </message>
    <message>
        <source>电池电压</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>走纸长度</source>
        <translation>Paper fed</translation>
    </message>
    <message>
        <source>打印长度</source>
        <translation>Printed length</translation>
    </message>
    <message>
        <source>空行长度</source>
        <translation>Blank length</translation>
    </message>
    <message>
        <source>打印页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>打印页数</source>
        <comment>printer counter</comment>
        <translation>Pages printed</translation>
    </message>
    <message>
        <source>调试信息</source>
        <translation>Debug information</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>搜索中</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>搜索到的打印机</source>
        <translation>Printers found</translation>
    </message>
    <message>
        <source>搜索到的WiFi打印机</source>
        <translation>Wi-Fi printers found</translation>
    </message>
    <message>
        <source>搜索到的PC打印机</source>
        <translation>Shared printers found</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>正在连接打印机……</source>
        <translation>Connecting printer......</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入当前连接的局域网的密码</source>
        <translation>Enter the password of the network this computer is connected to</translation>
    </message>
    <message>
        <source>不支持的文件格式！</source>
        <translation>This file format is not supported</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>作为图片对象插入标签</source>
        <translation>Insert as a picture</translation>
    </message>
    <message>
        <source>作为背景图片</source>
        <translation>Use as background</translation>
    </message>
    <message>
        <source>删除本地标签</source>
        <translation>Delete local label</translation>
    </message>
    <message>
        <source>删除标签模板成功！</source>
        <translation>The label was deleted</translation>
    </message>
    <message>
        <source>原文件不存在！
可能已经被删除！</source>
        <translation>The file does not exist.
It may have been deleted.</translation>
    </message>
    <message>
        <source>已存在同名标签！</source>
        <translation>A label of that name exists already</translation>
    </message>
    <message>
        <source>已经将Excel文件复制到本地Data目录下
是否要将此文件绑定到当前标签？</source>
        <translation>The spreadsheet was copied to the Data folder.
Bind it to the current label?</translation>
    </message>
    <message>
        <source>当前未连接打印机，
不能进行固件更新！</source>
        <translation>No printer is connected,
so the firmware cannot be updated</translation>
    </message>
    <message>
        <source>当前没有连接的打印机！</source>
        <translation>No printer connected</translation>
    </message>
    <message>
        <source>成功复制图片</source>
        <translation>Picture copied</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>打开本地标签</source>
        <translation>Open local label</translation>
    </message>
    <message>
        <source>文件保存失败！</source>
        <translation>The file could not be stored</translation>
    </message>
    <message>
        <source>无法读取该文件！</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>是否要将此图片作为当前标签背景？
或者作为新对象插入到当前标签中？</source>
        <translation>Use this picture as the label's background,
or insert it into the label as a new element?</translation>
    </message>
    <message>
        <source>标签、表格、字体、图片和固件</source>
        <translation>Labels, spreadsheets, fonts, pictures and firmware</translation>
    </message>
    <message>
        <source>标签文件无法打开！</source>
        <translation>The label file cannot be opened</translation>
    </message>
    <message>
        <source>正在删除标签模板……</source>
        <translation>Deleting the label…</translation>
    </message>
    <message>
        <source>直接打开本地标签</source>
        <translation>Open the local label</translation>
    </message>
    <message>
        <source>等待打印机连接……</source>
        <translation>Waiting for the printer to connect…</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>覆盖本地标签并打开</source>
        <translation>Replace the local label and open</translation>
    </message>
    <message>
        <source>该标签在本地目录下有一份拷贝。
由于两张标签的内容相同，所以您可以直接打开本地目录下的标签。</source>
        <translation>This label has a copy in the local folder.
Both have the same content, so you can open the local one.</translation>
    </message>
    <message>
        <source>该标签在本地目录下有一份拷贝。
由于两张标签的内容不同，如要打开云目录标签，则需覆盖本地目录下的标签；或者您也可以直接打开当前本地目录下的标签。</source>
        <translation>This label has a copy in the local folder.
The two differ: to open the cloud label, the local one is replaced; or you can open the local one as it is.</translation>
    </message>
    <message>
        <source>请在本电脑上允许本程序读取图片文件夹</source>
        <translation>Allow this program to read your pictures folder on this computer</translation>
    </message>
    <message>
        <source>请在本电脑上连接相机，并允许本程序使用它</source>
        <translation>Connect a camera to this computer and allow this program to use it</translation>
    </message>
    <message>
        <source>请在本电脑的设置文件中指定语音识别模型</source>
        <translation>Set a speech model in this computer's settings to use speech recognition</translation>
    </message>
    <message>
        <source>请在本电脑上连接麦克风，并允许本程序使用它</source>
        <translation>Connect a microphone to this computer and allow this program to use it</translation>
    </message>
    <message>
        <source>请将本电脑连接到网络</source>
        <translation>Connect this computer to a network</translation>
    </message>
    <message>
        <source>请确认是否删除本地标签？此操作不可恢复！</source>
        <translation>Delete this local label? This cannot be undone.</translation>
    </message>
    <message>
        <source>分享标签</source>
        <translation>Share label</translation>
    </message>
    <message>
        <source>作为“标签”分享</source>
        <translation>Share as a label</translation>
    </message>
    <message>
        <source>作为“图片”分享</source>
        <translation>Share as a picture</translation>
    </message>
    <message>
        <source>用其他程序打开</source>
        <translation>Open with another program</translation>
    </message>
    <message>
        <source>另存副本</source>
        <translation>Save a copy</translation>
    </message>
    <message>
        <source>没有可以打开此文件的程序！</source>
        <translation>No program can open this file</translation>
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
        <translation>Not rotated</translation>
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
    <message>
        <source>标签属性</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Label name</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>请输入标签名称</source>
        <translation>Enter a label name</translation>
    </message>
    <message>
        <source>标签名称不能为空！</source>
        <translation>The label name cannot be empty!</translation>
    </message>
    <message>
        <source>标签宽度</source>
        <translation>Label width</translation>
    </message>
    <message>
        <source>请输入标签宽度</source>
        <translation>Enter the label width</translation>
    </message>
    <message>
        <source>宽度超出限定</source>
        <translation>Width out of range</translation>
    </message>
    <message>
        <source>标签高度</source>
        <translation>Label height</translation>
    </message>
    <message>
        <source>请输入标签高度</source>
        <translation>Enter the label height</translation>
    </message>
    <message>
        <source>高度超出限定</source>
        <translation>Height out of range</translation>
    </message>
    <message>
        <source>打印方向</source>
        <translation>Print direction</translation>
    </message>
    <message>
        <source>旗型标签</source>
        <translation>Flag label</translation>
    </message>
    <message>
        <source>旗型编辑区域</source>
        <translation>Flag label area</translation>
    </message>
    <message>
        <source>镜像模式</source>
        <translation>Mirror mode</translation>
    </message>
    <message>
        <source>尾巴朝向</source>
        <translation>Tail direction</translation>
    </message>
    <message>
        <source>朝上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>朝下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>朝左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>朝右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>尾巴长度</source>
        <translation>Tail length</translation>
    </message>
    <message>
        <source>旗型尾巴长度</source>
        <translation>Flag tail length</translation>
    </message>
    <message>
        <source>单位：毫米</source>
        <translation>In millimetres</translation>
    </message>
    <message>
        <source>请输入旗型尾巴长度</source>
        <translation>Enter the tail length</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>没有绑定背景图片</source>
        <translation>No background picture</translation>
    </message>
    <message>
        <source>更换图片</source>
        <translation>Change picture</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose picture</translation>
    </message>
    <message>
        <source>清除背景</source>
        <translation>Clear background</translation>
    </message>
    <message>
        <source>选择的图片不存在！
请检查！</source>
        <translation>The chosen picture does not exist!
Please check it!</translation>
    </message>
    <message>
        <source>数据内容</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Excel数据</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>没有绑定数据文件</source>
        <translation>No data file</translation>
    </message>
    <message>
        <source>更换文件</source>
        <translation>Change file</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>数据页名</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>打印重复行提醒</source>
        <translation>Remind of printed rows</translation>
    </message>
    <message>
        <source>选择数据页</source>
        <translation>Choose a sheet</translation>
    </message>
    <message>
        <source>无法读取数据文件！</source>
        <translation>The data file cannot be read!</translation>
    </message>
    <message>
        <source>打印参数</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>水平方向偏移</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>单位：毫米
负数为向左偏移，正数为向右偏移</source>
        <translation>In millimetres
negative to the left, positive to the right</translation>
    </message>
    <message>
        <source>请输入水平方向偏移</source>
        <translation>Enter the horizontal offset</translation>
    </message>
    <message>
        <source>垂直方向偏移</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>单位：毫米
负数为向上偏移，正数为向下偏移</source>
        <translation>In millimetres
negative upwards, positive downwards</translation>
    </message>
    <message>
        <source>请输入垂直方向偏移</source>
        <translation>Enter the vertical offset</translation>
    </message>
    <message>
        <source>其它参数</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>锁定标签</source>
        <translation>Lock label</translation>
    </message>
    <message>
        <source>位置微调</source>
        <translation>Nudge</translation>
    </message>
    <message>
        <source>左上角位置</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右下角位置</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>详细</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>位置-左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>位置-上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>位置-宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>位置-高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>到标签左边界的距离</source>
        <translation>Distance from the left edge</translation>
    </message>
    <message>
        <source>到标签顶部边界的距离</source>
        <translation>Distance from the top edge</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Enter a value</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>水平位置居中</source>
        <translation>Centre across</translation>
    </message>
    <message>
        <source>垂直位置居中</source>
        <translation>Centre down</translation>
    </message>
    <message>
        <source>相同水平间距</source>
        <translation>Same gaps across</translation>
    </message>
    <message>
        <source>相同垂直间距</source>
        <translation>Same gaps down</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>水平中齐</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>垂直中齐</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Bottom</translation>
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
        <source>没有设置应用商店的地址！</source>
        <translation>No store page address is set</translation>
    </message>
    <message>
        <source>没有可以打开此地址的程序！</source>
        <translation>No program can open this address</translation>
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
        <source>自动换行</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>自动计算高度</source>
        <translation>Fit height to text</translation>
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
        <source>空白区域</source>
        <translation>Quiet zone</translation>
    </message>
    <message>
        <source>纠错级别</source>
        <translation>Correction</translation>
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
        <translation>Colours</translation>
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
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don’t Save</translation>
    </message>
    <message>
        <source>作为一维码插入</source>
        <translation>Insert as Barcode</translation>
    </message>
    <message>
        <source>作为二维码插入</source>
        <translation>Insert as QR Code</translation>
    </message>
    <message>
        <source>作为图片插入</source>
        <translation>Insert as Picture</translation>
    </message>
    <message>
        <source>作为文本插入</source>
        <translation>Insert as Text</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存标签失败！</source>
        <translation>The label could not be saved!</translation>
    </message>
    <message>
        <source>保存标签成功！</source>
        <translation>Label saved!</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Not Yet</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>单选</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>另存为新标签</source>
        <translation>Save as a New Label</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>多选</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>当前标签已修改，是否需要保存？</source>
        <translation>This label has changed. Save it?</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新建标签_1</source>
        <translation>New Label_1</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>标签名称不能为空</source>
        <translation>The label name cannot be empty</translation>
    </message>
    <message>
        <source>正在保存标签……</source>
        <translation>Saving the label…</translation>
    </message>
    <message>
        <source>没有解析到内容</source>
        <translation>Nothing was recognised</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>解析到的内容</source>
        <translation>Recognised Content</translation>
    </message>
    <message>
        <source>解锁</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>请先选择数据源进行绑定！</source>
        <translation>Choose a data source to bind first!</translation>
    </message>
    <message>
        <source>识别图像</source>
        <translation>Read text</translation>
    </message>
    <message>
        <source>将文字置于画面中央，清晰平整</source>
        <translation>Hold the text flat and sharp in the middle of the picture</translation>
    </message>
    <message>
        <source>从相册选择</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>拍照识别</source>
        <translation>Take and read</translation>
    </message>
    <message>
        <source>正在打开相机……</source>
        <translation>Opening the camera…</translation>
    </message>
    <message>
        <source>没有找到相机，可以从相册选择图片</source>
        <translation>No camera was found. You can choose a picture instead.</translation>
    </message>
    <message>
        <source>选择数据列</source>
        <translation>Choose a data column</translation>
    </message>
    <message>
        <source>请输入新的标签名称</source>
        <translation>Enter a new label name</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>位置大小</source>
        <translation>Position and size</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>扫码</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>识别语音</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>当前没有网络连接！</source>
        <translation>There is no network connection.</translation>
    </message>
    <message>
        <source>登录信息失效！</source>
        <translation>The login is no longer valid.</translation>
    </message>
    <message>
        <source>当前正在同步云目录标签
请稍后</source>
        <translation>The cloud labels are being synced.
Please wait.</translation>
    </message>
    <message>
        <source>用户名称不得为空！</source>
        <translation>The user name must not be empty.</translation>
    </message>
    <message>
        <source>超出最大字符数！</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>不允许出现特殊字符！</source>
        <translation>Special characters are not allowed.</translation>
    </message>
    <message>
        <source>用户名称不符合条件！</source>
        <translation>The user name is not acceptable.</translation>
    </message>
    <message>
        <source>登录失败！</source>
        <translation>Signing in failed.</translation>
    </message>
    <message>
        <source>获取用户列表失败！</source>
        <translation>Could not get the list of users.</translation>
    </message>
    <message>
        <source>用户密码不得为空！</source>
        <translation>The user password must not be empty.</translation>
    </message>
    <message>
        <source>创建用户成功！</source>
        <translation>The user was created.</translation>
    </message>
    <message>
        <source>创建用户失败！</source>
        <translation>Could not create the user.</translation>
    </message>
    <message>
        <source>修改用户信息失败！</source>
        <translation>Could not change the user.</translation>
    </message>
    <message>
        <source>新密码不得为空！</source>
        <translation>The new password must not be empty.</translation>
    </message>
    <message>
        <source>修改密码成功！</source>
        <translation>The password was changed.</translation>
    </message>
    <message>
        <source>修改密码失败！</source>
        <translation>Could not change the password.</translation>
    </message>
    <message>
        <source>未选择要删除的用户！</source>
        <translation>No user is chosen to delete.</translation>
    </message>
    <message>
        <source>正在登录云目录……</source>
        <translation>Signing in to the cloud…</translation>
    </message>
    <message>
        <source>删除用户成功！</source>
        <translation>The user was deleted.</translation>
    </message>
    <message>
        <source>删除用户失败！</source>
        <translation>Could not delete the user.</translation>
    </message>
    <message>
        <source>MyError09</source>
        <translation>The user name or the password is wrong.</translation>
    </message>
    <message>
        <source>MyError10</source>
        <translation>The server refused this change.</translation>
    </message>
    <message>
        <source>MyError12</source>
        <translation>There is no such account.</translation>
    </message>
    <message>
        <source>MyError19</source>
        <translation>The login has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>MyError20</source>
        <translation>You are not signed in, or may not do this.</translation>
    </message>
    <message>
        <source>MyError21</source>
        <translation>The template does not exist, or you may not use it.</translation>
    </message>
    <message>
        <source>MyError30</source>
        <translation>That user name is taken.</translation>
    </message>
    <message>
        <source>MyError31</source>
        <translation>The password is wrong.</translation>
    </message>
    <message>
        <source>MyError32</source>
        <translation>The new password is not acceptable.</translation>
    </message>
    <message>
        <source>获取固件升级文件列表失败！</source>
        <translation>Could not load the firmware packages</translation>
    </message>
    <message>
        <source>您当前的App版本过旧，无法使用此固件，请前往AppStore下载最新版本。</source>
        <translation>This version of the app is too old for this firmware. Please get the latest version.</translation>
    </message>
    <message>
        <source>前往下载</source>
        <translation>Get it</translation>
    </message>
    <message>
        <source>您当前的打印机不支持更新到此固件版本！</source>
        <translation>Your printer cannot be updated to this firmware version</translation>
    </message>
    <message>
        <source>固件刷新</source>
        <translation>Firmware refresh</translation>
    </message>
    <message>
        <source>固件刷新过程不可中断，
请勿在刷新过程中操作手机及打印机！

⚠️刷新后固件版本号不变。</source>
        <translation>A firmware refresh cannot be interrupted.
Do not use the computer or the printer until it is done.

⚠️ The firmware version stays the same.</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>固件升级过程不可中断，
请勿在升级过程中操作手机及打印机！</source>
        <translation>A firmware upgrade cannot be interrupted.
Do not use the computer or the printer until it is done.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>发现一个固件更新文件，是否要对当前连接的打印机进行固件更新？

固件更新过程不可中断，
请勿在升级过程中操作手机及打印机！</source>
        <translation>A firmware update file was received. Update the firmware of the connected printer?

A firmware update cannot be interrupted.
Do not use the computer or the printer until it is done.</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>%@中……</source>
        <translation>%@ in progress…</translation>
    </message>
    <message>
        <source>%@中……
%.f %%</source>
        <translation>%@ in progress…
%.f %%</translation>
    </message>
    <message>
        <source>验证%@结果……</source>
        <translation>Checking the result of the %@…</translation>
    </message>
    <message>
        <source>%@成功！</source>
        <translation>%@ succeeded</translation>
    </message>
    <message>
        <source>%@失败！</source>
        <translation>%@ failed</translation>
    </message>
    <message>
        <source>升级文件内容出错！
升级失败！</source>
        <translation>The update file is damaged.
The update failed.</translation>
    </message>
    <message>
        <source>固件更新失败
当前更新文件与打印机型号不匹配！</source>
        <translation>Firmware update failed
The update file does not match this printer model.</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>软件版本：%@（当前版本）</source>
        <translation>Software version: %@ (current)</translation>
    </message>
    <message>
        <source>软件版本：%@</source>
        <translation>Software version: %@</translation>
    </message>
    <message>
        <source>未明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>获取云目录版本失败！</source>
        <translation>Could not read the cloud catalogue.</translation>
    </message>
    <message>
        <source>获取标签文件失败！</source>
        <translation>Could not fetch the label file.</translation>
    </message>
    <message>
        <source>成功同步到 %d 张新标签</source>
        <translation>%d new labels synced</translation>
    </message>
    <message>
        <source>已同步到 %d 张标签
还剩 %d 张</source>
        <translation>%d labels synced
%d to go</translation>
    </message>
    <message>
        <source>修改默认标签失败！</source>
        <translation>Could not change the default label.</translation>
    </message>
    <message>
        <source>修改常用标签失败！</source>
        <translation>Could not change the favourite labels.</translation>
    </message>
    <message>
        <source>未选择要匹配的打印机型号！</source>
        <translation>Choose the printer models first.</translation>
    </message>
    <message>
        <source>尚未登录云目录，请先登录！</source>
        <translation>Sign in to the cloud first.</translation>
    </message>
    <message>
        <source>请选择要上传给哪些用户！</source>
        <translation>Choose the users to upload to.</translation>
    </message>
    <message>
        <source>上传标签</source>
        <translation>Upload label</translation>
    </message>
    <message>
        <source>是否将选择的标签上传给</source>
        <translation>Upload the chosen label for </translation>
    </message>
    <message>
        <source>指定用户</source>
        <translation>the chosen users</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>yourself</translation>
    </message>
    <message>
        <source>正在上传标签模板……</source>
        <translation>Uploading the label template…</translation>
    </message>
    <message>
        <source>上传标签模板成功！</source>
        <translation>The label template was uploaded.</translation>
    </message>
    <message>
        <source>上传标签模板失败！</source>
        <translation>Could not upload the label template.</translation>
    </message>
    <message>
        <source>未选择要上传的标签模板！</source>
        <translation>Choose a label template to upload.</translation>
    </message>
    <message>
        <source>未选择要上传给哪些用户！</source>
        <translation>Choose the users to upload to.</translation>
    </message>
    <message>
        <source>未选择要删除的标签模板！</source>
        <translation>Choose a label template to delete.</translation>
    </message>
    <message>
        <source>删除标签模板失败！</source>
        <translation>Could not delete the label template.</translation>
    </message>
    <message>
        <source>删除云目录标签</source>
        <translation>Delete cloud label</translation>
    </message>
    <message>
        <source>这将会删除服务器上的标签，请确认是否删除？此操作不可恢复！</source>
        <translation>This deletes the label on the server. Delete it? This cannot be undone.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>下载的标签中，使用了本地目录下不存在的字体，导致“红色标记”的文字不能正常显示。
请前往“主界面－设置－字体管理”进行下载，或询问标签制作者。</source>
        <translation>The downloaded labels use fonts that are not installed, so the texts marked in red cannot show as they should.
Download them under Main screen - Settings - Fonts, or ask the label's author.</translation>
    </message>
    <message>
        <source>%d 张常用标签</source>
        <translation>%d common labels</translation>
    </message>
    <message>
        <source>允许设置指定打印机的默认标签及常用标签。
当用户连接到指定打印机时，将会自动下载您指定的默认及常用标签。</source>
        <translation>Set the default and common labels of given printer models.
When a user connects to such a printer, the default and common labels you chose are downloaded automatically.</translation>
    </message>
    <message>
        <source>开启后，允许所有人以空密码方式公开访问您的用户信息和标签模板信息，并且可以在“用户列表-用户信息”中设置每个用户各自的公开访问权限。</source>
        <translation>When on, anyone may view your users and label templates with an empty password; each user's own public access is set under "User list - User details".</translation>
    </message>
    <message>
        <source>修改厂商密码</source>
        <translation>Change company password</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modified: </translation>
    </message>
    <message>
        <source>修改用户名称</source>
        <translation>Change user name</translation>
    </message>
    <message>
        <source>修改用户密码</source>
        <translation>Change user password</translation>
    </message>
    <message>
        <source>修改用户电话号码</source>
        <translation>Change phone number</translation>
    </message>
    <message>
        <source>修改管理密码</source>
        <translation>Change manage password</translation>
    </message>
    <message>
        <source>允许公开访问</source>
        <translation>Allow public access</translation>
    </message>
    <message>
        <source>厂商名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>厂商电话</source>
        <translation>Company phone</translation>
    </message>
    <message>
        <source>我的云目录</source>
        <translation>My cloud</translation>
    </message>
    <message>
        <source>打印方向：</source>
        <translation>Print direction: </translation>
    </message>
    <message>
        <source>打印机型号列表</source>
        <translation>Printer models</translation>
    </message>
    <message>
        <source>新建用户</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>未设置默认标签</source>
        <translation>No default label</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Label name: </translation>
    </message>
    <message>
        <source>标签大小：</source>
        <translation>Label size: </translation>
    </message>
    <message>
        <source>标签详情</source>
        <translation>Label details</translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation>User list</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>用户电话</source>
        <translation>User phone</translation>
    </message>
    <message>
        <source>管理密码</source>
        <translation>Manage password</translation>
    </message>
    <message>
        <source>管理打印机的常用标签</source>
        <translation>Printer common labels</translation>
    </message>
    <message>
        <source>管理打印机的默认标签</source>
        <translation>Printer default labels</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>请输入新的厂商密码</source>
        <translation>New company password</translation>
    </message>
    <message>
        <source>请输入新的用户名称</source>
        <translation>New user name</translation>
    </message>
    <message>
        <source>请输入新的用户密码</source>
        <translation>New user password</translation>
    </message>
    <message>
        <source>请输入新的电话号码</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>请输入新的管理密码</source>
        <translation>New manage password</translation>
    </message>
    <message>
        <source>请输入旧的厂商密码</source>
        <translation>Old company password</translation>
    </message>
    <message>
        <source>请输入旧的管理密码</source>
        <translation>Old manage password</translation>
    </message>
    <message>
        <source>返回厂商云目录</source>
        <translation>Back to the company cloud</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>设为打印机默认标签</source>
        <translation>Default label of printers</translation>
    </message>
    <message>
        <source>设为打印机常用标签</source>
        <translation>Common label of printers</translation>
    </message>
    <message>
        <source>云目录中还没有标签模板，请先在标签详情中上传标签。</source>
        <translation>There are no label templates in the cloud yet. Upload a label from its details first.</translation>
    </message>
    <message>
        <source>没有找到符合条件的标签</source>
        <translation>No label matches the search</translation>
    </message>
    <message>
        <source>获取字体列表失败！</source>
        <translation>Could not get the font list!</translation>
    </message>
    <message>
        <source>获取Logo列表失败！</source>
        <translation>Could not get the logo list!</translation>
    </message>
    <message>
        <source>同步完成</source>
        <translation>Logos are up to date</translation>
    </message>
    <message>
        <source>成功同步到 %d 张新Logo</source>
        <translation>%d new logos synced</translation>
    </message>
    <message>
        <source>%d 张Logo同步失败，请稍后再试！</source>
        <translation>%d logos could not be fetched. Please try again later!</translation>
    </message>
    <message>
        <source>解压字体文件失败！</source>
        <translation>Could not unpack the font file!</translation>
    </message>
    <message>
        <source>安装字体文件失败！</source>
        <translation>Could not install the font file!</translation>
    </message>
    <message>
        <source>当前为非Wifi环境，字体文件较大，下载会使用移动数据流量。
请知悉！</source>
        <translation>This computer is not on Wi-Fi. Font files are large, and downloading them may use mobile data.
Please note!</translation>
    </message>
    <message>
        <source>通用字体</source>
        <translation>General fonts</translation>
    </message>
    <message>
        <source>英文字体</source>
        <translation>English fonts</translation>
    </message>
    <message>
        <source>其它字体</source>
        <translation>Other fonts</translation>
    </message>
    <message>
        <source>护理标识</source>
        <translation>Care</translation>
    </message>
    <message>
        <source>水洗</source>
        <translation>Washing</translation>
    </message>
    <message>
        <source>漂白</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>干燥</source>
        <translation>Drying</translation>
    </message>
    <message>
        <source>熨烫</source>
        <translation>Ironing</translation>
    </message>
    <message>
        <source>干洗</source>
        <translation>Dry cleaning</translation>
    </message>
    <message>
        <source>搬运标识</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>包装搬运</source>
        <translation>Packing and handling</translation>
    </message>
    <message>
        <source>储存条件</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>警示标识</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>危险警告</source>
        <translation>Hazards</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Prohibited</translation>
    </message>
    <message>
        <source>个人防护</source>
        <translation>Protective equipment</translation>
    </message>
    <message>
        <source>安全信息</source>
        <translation>Safety information</translation>
    </message>
    <message>
        <source>回收标识</source>
        <translation>Recycling</translation>
    </message>
    <message>
        <source>回收</source>
        <translation>Recycling</translation>
    </message>
    <message>
        <source>废弃处理</source>
        <translation>Disposal</translation>
    </message>
    <message>
        <source>食品标识</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>过敏原</source>
        <translation>Allergens</translation>
    </message>
    <message>
        <source>加热储存</source>
        <translation>Heating and storage</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>删除该用户</source>
        <translation>Delete this user</translation>
    </message>
    <message>
        <source>刷新中......</source>
        <translation>Refreshing...</translation>
    </message>
    <message>
        <source>刷新用户列表</source>
        <translation>Refresh user list</translation>
    </message>
    <message>
        <source>拥有管理密码</source>
        <translation>Has a manage password</translation>
    </message>
    <message>
        <source>未填写用户电话</source>
        <translation>No phone given</translation>
    </message>
    <message>
        <source>此功能需要厂商开启公开访问后才能使用。
开启后，此用户将出现在厂商的公开用户列表中，如不需要公开此用户的信息，可以关闭该选项。</source>
        <translation>This needs the company's open access to be switched on.
When on, this user appears in the company's public user list; switch it off if this user's details should not be public.</translation>
    </message>
    <message>
        <source>用户密码</source>
        <translation>User password</translation>
    </message>
    <message>
        <source>用户电话可用于登录。</source>
        <translation>The user's phone can be used to sign in.</translation>
    </message>
    <message>
        <source>用户组中的管理者，用管理密码登录，可以进行标签模板上传和删除等管理工作。</source>
        <translation>Managers of the group sign in with the manage password and can upload and delete label templates.</translation>
    </message>
    <message>
        <source>用户详情</source>
        <translation>User details</translation>
    </message>
    <message>
        <source>至少选择一位用户</source>
        <translation>Choose at least one user</translation>
    </message>
    <message>
        <source>请确认是否删除？此操作不可恢复！</source>
        <translation>Delete it? This cannot be undone.</translation>
    </message>
    <message>
        <source>还没有用户，点击“新建”添加用户。</source>
        <translation>No users yet. Press &quot;New&quot; to add one.</translation>
    </message>
    <message>
        <source>默认用户将作为厂商公开登录时默认展示的用户。</source>
        <translation>The default user is shown first when the company is signed in publicly.</translation>
    </message>
    <message>
        <source>默认访问用户</source>
        <translation>Default user</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>可以使用</source>
        <translation>Ready to use</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>下载中</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>该字体尚未下载！</source>
        <translation>This font has not been downloaded yet.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>Data files</translation>
    </message>
    <message>
        <source>删除数据文件</source>
        <translation>Delete data file</translation>
    </message>
    <message>
        <source>删除数据文件成功！</source>
        <translation>Data file deleted.</translation>
    </message>
    <message>
        <source>删除数据文件失败！</source>
        <translation>The data file could not be deleted.</translation>
    </message>
    <message>
        <source>该文件正在使用中！</source>
        <translation>This file is in use.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>（使用中）</source>
        <translation> (in use)</translation>
    </message>
    <message>
        <source>数据预览</source>
        <translation>Data preview</translation>
    </message>
    <message>
        <source>还没有数据文件。把 xls、xlsx 或 csv 文件拖到窗口上，或按 Ctrl+O 打开。</source>
        <translation>No data files yet. Drop an xls, xlsx or csv file on the window, or press Ctrl+O to open one.</translation>
    </message>
    <message>
        <source>无法预览此文件</source>
        <translation>This file cannot be previewed.</translation>
    </message>
    <message>
        <source>间隙纸</source>
        <comment>paper choice</comment>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>云</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>本地目录</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>云目录</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>本地目录 (%lu)</source>
        <translation>Local (%lu)</translation>
    </message>
    <message>
        <source>云目录 (%lu)</source>
        <translation>Cloud (%lu)</translation>
    </message>
    <message>
        <source>刷新模板列表</source>
        <translation>Refresh the template list</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>排序条件</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>最常用标签</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>当前为离线模式
请检查网络连接后重试！</source>
        <translation>You are offline.
Check the network connection and try again.</translation>
    </message>
    <message>
        <source>显示用户列表</source>
        <translation>Show the user list</translation>
    </message>
    <message>
        <source>隐藏用户列表</source>
        <translation>Hide the user list</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>未设置云服务器：请在 settings.ini 的 [cloud] 中设置 rootUrl</source>
        <translation>No cloud server is set: set rootUrl in the [cloud] section of settings.ini</translation>
    </message>
    <message>
        <source>本地目录中还没有标签。
在主界面新建标签并保存，或把标签文件拖到窗口上、按 Ctrl+O 打开。</source>
        <translation>There are no local labels yet.
Create and save a label on the main screen, or drop a label file on the window or press Ctrl+O.</translation>
    </message>
    <message>
        <source>云目录中还没有标签。
点击“刷新模板列表”同步，或在本地标签上点击上传。</source>
        <translation>There are no cloud labels yet.
Click “Refresh the template list” to sync, or upload a local label.</translation>
    </message>
    <message>
        <source>输入标签名称或宽度、高度，以空格分隔</source>
        <translation>Type a label name, width or height, separated by spaces</translation>
    </message>
    <message>
        <source>还没有字体。把 ttf 字体文件拖到窗口上，或按 Ctrl+O 打开。</source>
        <translation>No fonts yet. Drop a ttf font file on the window, or press Ctrl+O to open one.</translation>
    </message>
    <message>
        <source>单击按钮，开始录音</source>
        <translation>Click the button to start recording</translation>
    </message>
    <message>
        <source>单击按钮，结束录音</source>
        <translation>Click the button to stop recording</translation>
    </message>
    <message>
        <source>当前系统版本过低，不支持此功能！</source>
        <translation>This system version is too old for this feature!</translation>
    </message>
    <message>
        <source>配置成功</source>
        <translation>The printer is set up</translation>
    </message>
    <message>
        <source>配置超时</source>
        <translation>The printer setup timed out</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Take photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>这个相机不能录像，只能拍照</source>
        <translation>This camera cannot record movies; you can take photos</translation>
    </message>
    <message>
        <source>相机无法启动</source>
        <translation>The camera does not start</translation>
    </message>
    <message>
        <source>正在录像，最长30秒</source>
        <translation>Recording, 30 seconds at most</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>选择视频</source>
        <translation>Choose movie</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>图片和视频</source>
        <translation>Pictures and movies</translation>
    </message>
    <message>
        <source>手电筒</source>
        <translation>Torch</translation>
    </message>
    <message>
        <source>本电脑没有连接相机</source>
        <translation>No camera is connected to this computer</translation>
    </message>
    <message>
        <source>相机无法打开</source>
        <translation>The camera could not be opened</translation>
    </message>
    <message>
        <source>显示本帮助。</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>显示版本号。</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>设计标签，并在热敏标签打印机上打印。</source>
        <translation>Designs labels and prints them on thermal label printers.</translation>
    </message>
    <message>
        <source>文件或地址</source>
        <translation>file-or-URL</translation>
    </message>
    <message>
        <source>[文件或地址…]</source>
        <translation>[file-or-URL...]</translation>
    </message>
    <message>
        <source>要打开的标签（.kslb）、固件（.vopa）、表格（.xls、.xlsx、.csv）、字体（.ttf）或图片（.png、.jpg），或 com.quorvex.kesto.label:// 地址。Kesto 已在运行时交给它打开。</source>
        <translation>A label (.kslb), firmware (.vopa), spreadsheet (.xls, .xlsx, .csv), font (.ttf) or picture (.png, .jpg) to open, or an address that starts with com.quorvex.kesto.label://. When Kesto is already running, it opens them.</translation>
    </message>
    <message>
        <source>还没有打印记录。打印的每一页会按日期列在这里，可以再次打印。</source>
        <translation>Nothing printed yet. Each printed page is listed here by day, to print again.</translation>
    </message>
    <message>
        <source>用键盘输入文字，点击“完成”结束</source>
        <translation>Type on the keyboard, then click Done</translation>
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
