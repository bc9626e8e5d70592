<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KOV</name>
    <message>
        <source>Please enter a value between %0:s and %1:s</source>
        <translation>请输入介于 %0:s 和 %1:s 之间的值</translation>
    </message>
    <message>
        <source>Number must be a muliple of: </source>
        <translation>数值必须是以下数值的倍数: </translation>
    </message>
    <message>
        <source>This field contains an invalid character. Valid characters are %0:s</source>
        <translation>此字段包含无效字符。有效字符为 %0:s</translation>
    </message>
    <message>
        <source>Communication port %0:s is already in use, please select another port.</source>
        <translation>通信端口 %0:s 已被占用，请选择其他端口。</translation>
    </message>
    <message>
        <source>A communication port has been selected that does not exist on the PC, please select another port.</source>
        <translation>所选通信端口在此电脑上不存在，请选择其他端口。</translation>
    </message>
    <message>
        <source>You do not have permission to use communication port %0:s. Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>您无权使用通信端口 %0:s。请将您的用户添加到 &apos;dialout&apos; 组 (sudo usermod -aG dialout $USER)，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Communication port : %0:s is not responding.</source>
        <translation>通信端口 %0:s 无响应。</translation>
    </message>
    <message>
        <source>Check communication port and cable connections.</source>
        <translation>请检查通信端口和电缆连接。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Radio reported error</source>
        <translation>电台报告错误</translation>
    </message>
    <message>
        <source>Please check connections.</source>
        <translation>请检查连接。</translation>
    </message>
    <message>
        <source>The hardware version is invalid. It will be set to 0000</source>
        <translation>硬件版本无效。将被设置为 0000</translation>
    </message>
    <message>
        <source>Note: To calibrate an &apos;A 66-88 MHz&apos; band radio you must use the KOVA-SV-A07 calibration lead.</source>
        <translation>注意：校准 &apos;A 66-88 MHz&apos; 频段的电台时，必须使用 KOVA-SV-A07 校准线缆。</translation>
    </message>
    <message>
        <source>Simulated radio</source>
        <translation>模拟电台</translation>
    </message>
    <message>
        <source>Port %0:s</source>
        <translation>端口 %0:s</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>电台(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Identify Radio</source>
        <translation>识别电台(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>电台</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait</source>
        <translation>正在准备校准测试  - 请稍候</translation>
    </message>
    <message>
        <source>The Application is already running.</source>
        <translation>应用程序已在运行。</translation>
    </message>
    <message>
        <source>Could not open Database, please reinstall Application.</source>
        <translation>无法打开数据库，请重新安装应用程序。</translation>
    </message>
    <message>
        <source>The simulated radio could not be started: %0:s</source>
        <translation>无法启动模拟电台：%0:s</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Trunked</source>
        <translation>集群</translation>
    </message>
    <message>
        <source>A 66-88 MHz</source>
        <translation>A 66-88 MHz</translation>
    </message>
    <message>
        <source>B 136-174 MHz</source>
        <translation>B 136-174 MHz</translation>
    </message>
    <message>
        <source>C 174-225 MHz</source>
        <translation>C 174-225 MHz</translation>
    </message>
    <message>
        <source>D 220-270 MHz</source>
        <translation>D 220-270 MHz</translation>
    </message>
    <message>
        <source>E 270-310 MHz</source>
        <translation>E 270-310 MHz</translation>
    </message>
    <message>
        <source>F 290-340 MHz</source>
        <translation>F 290-340 MHz</translation>
    </message>
    <message>
        <source>G 336-400 MHz</source>
        <translation>G 336-400 MHz</translation>
    </message>
    <message>
        <source>H 400-470 MHz</source>
        <translation>H 400-470 MHz</translation>
    </message>
    <message>
        <source>I 450-530 MHz</source>
        <translation>I 450-530 MHz</translation>
    </message>
    <message>
        <source>J 806-870 MHz</source>
        <translation>J 806-870 MHz</translation>
    </message>
    <message>
        <source>K 896-941 MHz</source>
        <translation>K 896-941 MHz</translation>
    </message>
    <message>
        <source>HL 400-440 MHz</source>
        <translation>HL 400-440 MHz</translation>
    </message>
    <message>
        <source>HH 440-470 MHz</source>
        <translation>HH 440-470 MHz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Channel select</source>
        <translation>信道选择</translation>
    </message>
    <message>
        <source>Set modem to send zeros</source>
        <translation>设置调制解调器发送全 0</translation>
    </message>
    <message>
        <source>Set modem to send ones</source>
        <translation>设置调制解调器发送全 1</translation>
    </message>
    <message>
        <source>Set modem to send preamble</source>
        <translation>设置调制解调器发送前导码</translation>
    </message>
    <message>
        <source>Disable modem signalling</source>
        <translation>禁用调制解调器信令</translation>
    </message>
    <message>
        <source>Read modem receive string (continuous)</source>
        <translation>读取调制解调器接收字符串 (连续)</translation>
    </message>
    <message>
        <source>Disable all signalling</source>
        <translation>禁用所有信令</translation>
    </message>
    <message>
        <source>Enable sub-audible signalling</source>
        <translation>启用亚音频信令</translation>
    </message>
    <message>
        <source>Read sub-audible signalling decode status</source>
        <translation>读取亚音频信令解码状态</translation>
    </message>
    <message>
        <source>Force receiver audio muted</source>
        <translation>强制接收机音频静音</translation>
    </message>
    <message>
        <source>Force receiver audio unmuted</source>
        <translation>强制接收机音频取消静音</translation>
    </message>
    <message>
        <source>Mute DSP input</source>
        <translation>DSP 输入静音</translation>
    </message>
    <message>
        <source>Unmute DSP input</source>
        <translation>取消 DSP 输入静音</translation>
    </message>
    <message>
        <source>Let squelch control receiver audio</source>
        <translation>由静噪控制接收机音频</translation>
    </message>
    <message>
        <source>Read RX_BUSY status</source>
        <translation>读取 RX_BUSY 状态</translation>
    </message>
    <message>
        <source>Relax Rx mute control</source>
        <translation>放宽接收静音控制</translation>
    </message>
    <message>
        <source>Inhibit PA (transmit mode)</source>
        <translation>禁止 PA (发射模式)</translation>
    </message>
    <message>
        <source>Enable PA (transmit mode)</source>
        <translation>启用 PA (发射模式)</translation>
    </message>
    <message>
        <source>Set radio to receive</source>
        <translation>将电台设为接收</translation>
    </message>
    <message>
        <source>Set radio to transmit</source>
        <translation>将电台设为发射</translation>
    </message>
    <message>
        <source>Set transmit to low power</source>
        <translation>设置发射为低功率</translation>
    </message>
    <message>
        <source>Set transmit to mid power</source>
        <translation>设置发射为中功率</translation>
    </message>
    <message>
        <source>Set transmit to high power</source>
        <translation>设置发射为高功率</translation>
    </message>
    <message>
        <source>Set transmit to max power</source>
        <translation>设置发射为最大功率</translation>
    </message>
    <message>
        <source>Set transmit to no power</source>
        <translation>设置发射为零功率</translation>
    </message>
    <message>
        <source>Activate economy mode</source>
        <translation>启用省电模式</translation>
    </message>
    <message>
        <source>Deactivate economy mode</source>
        <translation>关闭省电模式</translation>
    </message>
    <message>
        <source>Read battery level</source>
        <translation>读取电池电量</translation>
    </message>
    <message>
        <source>Read temperature level</source>
        <translation>读取温度值</translation>
    </message>
    <message>
        <source>Set keypad test on</source>
        <translation>开启键盘测试</translation>
    </message>
    <message>
        <source>Set keypad test off</source>
        <translation>关闭键盘测试</translation>
    </message>
    <message>
        <source>Set display test on</source>
        <translation>开启显示屏测试</translation>
    </message>
    <message>
        <source>Set display test off</source>
        <translation>关闭显示屏测试</translation>
    </message>
    <message>
        <source>Read averaged RSSI level</source>
        <translation>读取平均 RSSI 电平</translation>
    </message>
    <message>
        <source>Read L1 threshold</source>
        <translation>读取 L1 门限</translation>
    </message>
    <message>
        <source>Read L2 threshold</source>
        <translation>读取 L2 门限</translation>
    </message>
    <message>
        <source>Select normal micro clock</source>
        <translation>选择微控制器正常时钟</translation>
    </message>
    <message>
        <source>Select birdie micro clock</source>
        <translation>选择微控制器防杂散时钟</translation>
    </message>
    <message>
        <source>Read synth lock status</source>
        <translation>读取合成器锁定状态</translation>
    </message>
    <message>
        <source>Disable internal speaker</source>
        <translation>禁用内置扬声器</translation>
    </message>
    <message>
        <source>Enable internal speaker</source>
        <translation>启用内置扬声器</translation>
    </message>
    <message>
        <source>Stop MCU clock (!)</source>
        <translation>停止 MCU 时钟 (!)</translation>
    </message>
    <message>
        <source>Select wide band</source>
        <translation>选择宽带</translation>
    </message>
    <message>
        <source>Select medium band</source>
        <translation>选择中等带宽</translation>
    </message>
    <message>
        <source>Select narrow band</source>
        <translation>选择窄带</translation>
    </message>
    <message>
        <source>Select city squelch</source>
        <translation>选择城市静噪</translation>
    </message>
    <message>
        <source>Select country squelch</source>
        <translation>选择乡村静噪</translation>
    </message>
    <message>
        <source>Read radio serial number</source>
        <translation>读取电台序列号</translation>
    </message>
    <message>
        <source>Read DSP firmware version number</source>
        <translation>读取 DSP 固件版本号</translation>
    </message>
    <message>
        <source>Read radio firmware version number</source>
        <translation>读取电台固件版本号</translation>
    </message>
    <message>
        <source>Read radio type</source>
        <translation>读取电台类型</translation>
    </message>
    <message>
        <source>Read radio hardware version number</source>
        <translation>读取电台硬件版本号</translation>
    </message>
    <message>
        <source>Read radio database version number</source>
        <translation>读取电台数据库版本号</translation>
    </message>
    <message>
        <source>Read calibration database version number</source>
        <translation>读取校准数据库版本号</translation>
    </message>
    <message>
        <source>Load absolute synth frequency</source>
        <translation>加载合成器绝对频率</translation>
    </message>
    <message>
        <source>Load synth reference frequency</source>
        <translation>加载合成器参考频率</translation>
    </message>
    <message>
        <source>Set volume pot</source>
        <translation>设置音量电位器</translation>
    </message>
    <message>
        <source>Set transistor gate bias</source>
        <translation>设置晶体管栅极偏置</translation>
    </message>
    <message>
        <source>Set TCXO mod</source>
        <translation>设置 TCXO 调制</translation>
    </message>
    <message>
        <source>Set VCO mod</source>
        <translation>设置 VCO 调制</translation>
    </message>
    <message>
        <source>Set Tx power level</source>
        <translation>设置发射功率电平</translation>
    </message>
    <message>
        <source>Set TCXO coarse freq</source>
        <translation>设置 TCXO 频率粗调</translation>
    </message>
    <message>
        <source>Set TCXO fine freq</source>
        <translation>设置 TCXO 频率微调</translation>
    </message>
    <message>
        <source>Set Rx front tuning</source>
        <translation>设置接收前端调谐</translation>
    </message>
    <message>
        <source>Set squelch threshold</source>
        <translation>设置静噪门限</translation>
    </message>
    <message>
        <source>Set G-Star modulation</source>
        <translation>设置 G-Star 调制</translation>
    </message>
    <message>
        <source>Set CTCSS modulation</source>
        <translation>设置 CTCSS 调制</translation>
    </message>
    <message>
        <source>Set DCS modulation</source>
        <translation>设置 DCS 调制</translation>
    </message>
    <message>
        <source>Set FFSK modulation</source>
        <translation>设置 FFSK 调制</translation>
    </message>
    <message>
        <source>Set SELCALL modulation</source>
        <translation>设置 SELCALL 调制</translation>
    </message>
    <message>
        <source>Set DTMF modulation</source>
        <translation>设置 DTMF 调制</translation>
    </message>
    <message>
        <source>Set voice modulation</source>
        <translation>设置话音调制</translation>
    </message>
    <message>
        <source>Force DCS signalling (023 tone)</source>
        <translation>强制 DCS 信令 (023 码)</translation>
    </message>
    <message>
        <source>Force CTCSS signalling (67.0 Hz)</source>
        <translation>强制 CTCSS 信令 (67.0 Hz)</translation>
    </message>
    <message>
        <source>Force SELCALL signalling (2000 Hz for 2 seconds)</source>
        <translation>强制 SELCALL 信令 (2000 Hz，持续 2 秒)</translation>
    </message>
    <message>
        <source>Force DTMF signalling (tone A)</source>
        <translation>强制 DTMF 信令 (A 音)</translation>
    </message>
    <message>
        <source>Read calibrated volume setting</source>
        <translation>读取校准后的音量设置</translation>
    </message>
    <message>
        <source>Select bottom mic</source>
        <translation>选择底部麦克风</translation>
    </message>
    <message>
        <source>Select top mic</source>
        <translation>选择顶部麦克风</translation>
    </message>
    <message>
        <source>Disables both mics</source>
        <translation>禁用两个麦克风</translation>
    </message>
    <message>
        <source>Enable both mics</source>
        <translation>启用两个麦克风</translation>
    </message>
    <message>
        <source>Load synth prescaler</source>
        <translation>加载合成器预分频器</translation>
    </message>
    <message>
        <source>Set G-Star modem to send zeros</source>
        <translation>设置 G-Star 调制解调器发送全 0</translation>
    </message>
    <message>
        <source>Set G-Star modem to send ones</source>
        <translation>设置 G-Star 调制解调器发送全 1</translation>
    </message>
    <message>
        <source>Set G-Star modem to send preamble</source>
        <translation>设置 G-Star 调制解调器发送前导码</translation>
    </message>
    <message>
        <source>Send G-Star message</source>
        <translation>发送 G-Star 消息</translation>
    </message>
    <message>
        <source>Set low level expansion on</source>
        <translation>开启低电平扩展</translation>
    </message>
    <message>
        <source>Set low level expansion off</source>
        <translation>关闭低电平扩展</translation>
    </message>
    <message>
        <source>Set low level expansion threshold</source>
        <translation>设置低电平扩展门限</translation>
    </message>
    <message>
        <source>Read error log</source>
        <translation>读取错误日志</translation>
    </message>
    <message>
        <source>Clear last error</source>
        <translation>清除最近一次错误</translation>
    </message>
    <message>
        <source>Invalid command code</source>
        <translation>无效的命令代码</translation>
    </message>
    <message>
        <source>Invalid command parameter</source>
        <translation>无效的命令参数</translation>
    </message>
    <message>
        <source>Command not accepted</source>
        <translation>命令未被接受</translation>
    </message>
    <message>
        <source>Front panel test failed</source>
        <translation>前面板测试失败</translation>
    </message>
    <message>
        <source>MCU internal configuration incorrect</source>
        <translation>MCU 内部配置不正确</translation>
    </message>
    <message>
        <source>MCU internal configuration programmed</source>
        <translation>MCU 内部配置已编程</translation>
    </message>
    <message>
        <source>MCU internal operating mode error</source>
        <translation>MCU 内部工作模式错误</translation>
    </message>
    <message>
        <source>Test link error</source>
        <translation>测试链路错误</translation>
    </message>
    <message>
        <source>ESN checksum error</source>
        <translation>ESN 校验和错误</translation>
    </message>
    <message>
        <source>Database checksum error</source>
        <translation>数据库校验和错误</translation>
    </message>
    <message>
        <source>Temperature &gt; T1 threshold</source>
        <translation>温度 &gt; T1 门限</translation>
    </message>
    <message>
        <source>Temperature &gt; T2 threshold</source>
        <translation>温度 &gt; T2 门限</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>Battery flat</source>
        <translation>电池电量耗尽</translation>
    </message>
    <message>
        <source>The comms link has been broken</source>
        <translation>通信链路已中断</translation>
    </message>
    <message>
        <source>Command not recognized</source>
        <translation>无法识别的命令</translation>
    </message>
    <message>
        <source>Record corrupted</source>
        <translation>记录已损坏</translation>
    </message>
    <message>
        <source>Record not accepted</source>
        <translation>记录未被接受</translation>
    </message>
    <message>
        <source>Item not recognized</source>
        <translation>无法识别的条目</translation>
    </message>
    <message>
        <source>Record size error</source>
        <translation>记录大小错误</translation>
    </message>
    <message>
        <source>Item size overflow</source>
        <translation>条目大小溢出</translation>
    </message>
    <message>
        <source>Read only item error</source>
        <translation>只读条目错误</translation>
    </message>
    <message>
        <source>Record too long</source>
        <translation>记录过长</translation>
    </message>
    <message>
        <source>Dynamic database full</source>
        <translation>动态数据库已满</translation>
    </message>
    <message>
        <source>Database write error</source>
        <translation>数据库写入错误</translation>
    </message>
    <message>
        <source>Model configuration error</source>
        <translation>机型配置错误</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Hardware bandwidth</source>
        <translation>硬件带宽</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Calibration database version</source>
        <translation>校准数据库版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>A necessary data file is missing, please reinstall the application</source>
        <translation>缺少必要的数据文件，请重新安装应用程序</translation>
    </message>
    <message>
        <source>The file %0:s is missing.</source>
        <translation>文件 %0:s 缺失。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Radio Model</source>
        <translation>电台型号</translation>
    </message>
    <message>
        <source>Radio Database Version</source>
        <translation>电台数据库版本</translation>
    </message>
    <message>
        <source>Radio Firmware Version</source>
        <translation>电台固件版本</translation>
    </message>
    <message>
        <source>Radio Calibration Version</source>
        <translation>电台校准版本</translation>
    </message>
    <message>
        <source>Radio Hardware Version</source>
        <translation>电台硬件版本</translation>
    </message>
    <message>
        <source>Radio Serial Number</source>
        <translation>电台序列号</translation>
    </message>
    <message>
        <source>Item 0 is corrupt. Continue loading data?</source>
        <translation>数据项 0 已损坏。是否继续加载数据？</translation>
    </message>
    <message>
        <source>This calibration database is newer than your application.</source>
        <translation>此校准数据库比您的应用程序更新。</translation>
    </message>
    <message>
        <source>Contact your authorised Mervan dealer for an update.</source>
        <translation>请联系您的 Mervan 授权经销商获取更新。</translation>
    </message>
    <message>
        <source>Radio Model is invalid, will be set to &apos;%0:s&apos;.</source>
        <translation>电台型号无效，将设置为“%0:s”。</translation>
    </message>
    <message>
        <source>Conversion From Hex Byte to Integer Failed.[HexStringToInteger]</source>
        <translation>十六进制字节转换为整数失败。[HexStringToInteger]</translation>
    </message>
    <message>
        <source>Invalid BitPos or Mask bits. [Item.GetByte]</source>
        <translation>位位置或掩码无效。[Item.GetByte]</translation>
    </message>
    <message>
        <source>An error occurred in the SetByte Sub of clsItem.</source>
        <translation>clsItem 的 SetByte 子程序出错。</translation>
    </message>
    <message>
        <source>Data will not fit in bits allocated. [Item.SetByte]</source>
        <translation>数据超出所分配的位数。[Item.SetByte]</translation>
    </message>
    <message>
        <source>No Data extracted from Stream. [Item.SetBtye]</source>
        <translation>未从数据流中提取到数据。[Item.SetBtye]</translation>
    </message>
    <message>
        <source>Opening Default Data</source>
        <translation>正在打开默认数据</translation>
    </message>
    <message>
        <source>Default data successfully read</source>
        <translation>已成功读取默认数据</translation>
    </message>
    <message>
        <source>Data file successfully read</source>
        <translation>已成功读取数据文件</translation>
    </message>
    <message>
        <source>DOS file successfully read - Calibration data only</source>
        <translation>已成功读取 DOS 文件 - 仅校准数据</translation>
    </message>
    <message>
        <source>No prompt returned. [GetItem]</source>
        <translation>未返回提示符。[GetItem]</translation>
    </message>
    <message>
        <source>Reading Items...</source>
        <translation>正在读取数据项...</translation>
    </message>
    <message>
        <source>Error - Calibration database checksum corrupt.</source>
        <translation>错误 - 校准数据库校验和已损坏。</translation>
    </message>
    <message>
        <source>Closing communication port...</source>
        <translation>正在关闭通信端口...</translation>
    </message>
    <message>
        <source>Initialising communication port...</source>
        <translation>正在初始化通信端口...</translation>
    </message>
    <message>
        <source>Error reading Item 0.</source>
        <translation>读取数据项 0 时出错。</translation>
    </message>
    <message>
        <source>Record zero not recognised</source>
        <translation>无法识别零号记录</translation>
    </message>
    <message>
        <source>The band type is invalid, it will be set to &apos;H&apos;.</source>
        <translation>频段类型无效，将设置为“H”。</translation>
    </message>
    <message>
        <source>Calibration held by the radio before it was programmed</source>
        <translation>电台编程前保存的校准数据</translation>
    </message>
    <message>
        <source>Saving the radio&apos;s calibration...</source>
        <translation>正在保存电台的校准数据...</translation>
    </message>
    <message>
        <source>Data file is corrupt.</source>
        <translation>数据文件已损坏。</translation>
    </message>
    <message>
        <source>Writing Items...</source>
        <translation>正在写入数据项...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在校验...</translation>
    </message>
    <message>
        <source>The calibration read back from the radio differs from the calibration written. Program the radio again. The calibration it held before is saved in %0:s.</source>
        <translation>从电台读回的校准数据与写入的不一致。请重新对电台编程。电台之前的校准数据已保存在 %0:s。</translation>
    </message>
    <message>
        <source>Radio successfully read</source>
        <translation>已成功读取电台</translation>
    </message>
    <message>
        <source>Error in calibration data</source>
        <translation>校准数据有误</translation>
    </message>
    <message>
        <source>Programming Items...</source>
        <translation>正在编程数据项...</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>产品代码</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>数据库版本</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Reading Radio</source>
        <translation>正在读取电台</translation>
    </message>
    <message>
        <source>Programming Radio</source>
        <translation>正在对电台编程</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Previous Instruction</source>
        <translation>上一步说明</translation>
    </message>
    <message>
        <source>Next Instruction</source>
        <translation>下一步说明</translation>
    </message>
    <message>
        <source>Loop to Instruction %0:s</source>
        <translation>返回第 %0:s 步说明</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Shutting Down Calibration Test - Please Wait</source>
        <translation>正在关闭校准测试 - 请稍候</translation>
    </message>
    <message>
        <source>RSSI against tuning setting</source>
        <translation>RSSI 随调谐设置的变化</translation>
    </message>
    <message>
        <source>Tuning setting</source>
        <translation>调谐设置</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Front End Tuning</source>
        <translation>前端调谐</translation>
    </message>
    <message>
        <source>1. Ensure the calibration test unit&apos;s external PTT is set to Rx.</source>
        <translation>1. 确保校准测试单元的外部 PTT 设置为 Rx。</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>2. 将电台的天线接口连接到 RF 信号输出端。</translation>
    </message>
    <message>
        <source>3. Set the RF signal power to -100 dBm, the Test Deviation indicated on the form and the modulate a 1 kHz signal.</source>
        <translation>3. 将 RF 信号功率设置为 -100 dBm，频偏设置为窗口中显示的“测试频偏”，并调制 1 kHz 信号。</translation>
    </message>
    <message>
        <source>4. For all radios except the Nerra %0:s, ensure that the radio’s volume control is set approximately half way.</source>
        <translation>4. 对于除 Nerra %0:s 以外的所有电台，请确保电台的音量旋钮大约调到中间位置。</translation>
    </message>
    <message>
        <source>5. Set the RF signal frequency to the frequency indicated by the currently  selected Test Frequency.</source>
        <translation>5. 将 RF 信号频率设置为当前  所选“测试频率”所示的频率。</translation>
    </message>
    <message>
        <source>6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI indicated on the form is at its highest value. You can also adjust all RSSI levels automatically by selecting the AutoTune button.</source>
        <translation>6. 调节“最大 RSSI 查找”滑块，直到窗口中显示的“最大 RSSI”达到最高值。您也可以选择“自动调谐”按钮，自动调节所有 RSSI 电平。</translation>
    </message>
    <message>
        <source>7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider until each RSSI value is three settings less than the value of Maximum RSSI. This step is not necessary if you selected the AutoTune button in step 6.</source>
        <translation>7. 调节“上端 RSSI 查找”滑块和“下端 RSSI 查找”滑块，直到各 RSSI 值均比“最大 RSSI”值低三档。如果您已在第 6 步中选择了“自动调谐”按钮，则无需执行此步骤。</translation>
    </message>
    <message>
        <source>8. Repeat steps 5 to 7 for each Test Frequency indicated on the form.</source>
        <translation>8. 对窗口中显示的每个测试频率重复步骤 5 至 7。</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>9. 选择“确定”退出并接受校准数据，或选择“取消”退出而不保存校准数据。</translation>
    </message>
    <message>
        <source>Test Frequency</source>
        <translation>测试频率</translation>
    </message>
    <message>
        <source>Test Deviation</source>
        <translation>测试频偏</translation>
    </message>
    <message>
        <source>Maximum RSSI Finder </source>
        <translation>最大 RSSI 查找 </translation>
    </message>
    <message>
        <source>Upper End RSSI Finder</source>
        <translation>上端 RSSI 查找</translation>
    </message>
    <message>
        <source>Lower End RSSI Finder</source>
        <translation>下端 RSSI 查找</translation>
    </message>
    <message>
        <source>Maximum RSSI</source>
        <translation>最大 RSSI</translation>
    </message>
    <message>
        <source>Upper RSSI</source>
        <translation>上端 RSSI</translation>
    </message>
    <message>
        <source>Lower RSSI</source>
        <translation>下端 RSSI</translation>
    </message>
    <message>
        <source>&amp;Auto-Tune</source>
        <translation>自动调谐(&amp;A)</translation>
    </message>
    <message>
        <source>There is no Front End Tuning Test for a %0:s band radio.</source>
        <translation>%0:s 频段的电台没有前端调谐测试。</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Attempting to Auto Tune. Please wait...</source>
        <translation>正在尝试自动调谐。请稍候...</translation>
    </message>
    <message>
        <source>Auto Tune successful.</source>
        <translation>自动调谐成功。</translation>
    </message>
    <message>
        <source>The Upper RSSI can not be less than the Max RSSI.</source>
        <translation>上端 RSSI 不能小于最大 RSSI。</translation>
    </message>
    <message>
        <source>The Lower RSSI can not be more than the Max RSSI.</source>
        <translation>下端 RSSI 不能大于最大 RSSI。</translation>
    </message>
    <message>
        <source>The Upper RSSI must be three points less than the Max RSSI.</source>
        <translation>上端 RSSI 必须比最大 RSSI 低三个点。</translation>
    </message>
    <message>
        <source>The Lower RSSI must be three points less than the Max RSSI.</source>
        <translation>下端 RSSI 必须比最大 RSSI 低三个点。</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>校准项目</translation>
    </message>
    <message>
        <source>Select a procedure in the list on the left.</source>
        <translation>请在左侧列表中选择一个校准项目。</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Change to Customer &amp;Mode</source>
        <translation>切换到客户模式(&amp;M)</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>首选项(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>读取(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Launch &amp;Trunked</source>
        <translation>启动集群软件(&amp;T)</translation>
    </message>
    <message>
        <source>Launch &amp;Conventional</source>
        <translation>启动常规软件(&amp;C)</translation>
    </message>
    <message>
        <source>Launch &amp;Download</source>
        <translation>启动下载软件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>互联网(&amp;I)</translation>
    </message>
    <message>
        <source>Mervan &amp;World</source>
        <translation>Mervan 全球网站(&amp;W)</translation>
    </message>
    <message>
        <source>Mervan &amp;Update</source>
        <translation>Mervan 更新(&amp;U)</translation>
    </message>
    <message>
        <source>Mervan &amp;Support</source>
        <translation>Mervan 技术支持(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>搜索帮助(&amp;S)...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>编程</translation>
    </message>
    <message>
        <source>Calibrate All</source>
        <translation>全部校准</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>工厂模式</translation>
    </message>
    <message>
        <source>Customer Mode</source>
        <translation>客户模式</translation>
    </message>
    <message>
        <source>Change to Factory &amp;Mode</source>
        <translation>切换到工厂模式(&amp;M)</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>This procedure is not available yet.</source>
        <translation>此校准项目尚不可用。</translation>
    </message>
    <message>
        <source>Opening File</source>
        <translation>正在打开文件</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>文件已打开</translation>
    </message>
    <message>
        <source>Open file with comment</source>
        <translation>打开带注释的文件</translation>
    </message>
    <message>
        <source>Calibration Data Files</source>
        <translation>校准数据文件</translation>
    </message>
    <message>
        <source>Opening </source>
        <translation>正在打开 </translation>
    </message>
    <message>
        <source>Current File </source>
        <translation>当前文件 </translation>
    </message>
    <message>
        <source>Save file with comment</source>
        <translation>保存带注释的文件</translation>
    </message>
    <message>
        <source>Saving Data...</source>
        <translation>正在保存数据...</translation>
    </message>
    <message>
        <source>Data Saved to </source>
        <translation>数据已保存到 </translation>
    </message>
    <message>
        <source>Calibrate All is finished.</source>
        <translation>全部校准已完成。</translation>
    </message>
    <message>
        <source>Help Version</source>
        <translation>帮助版本</translation>
    </message>
    <message>
        <source>Unable to display help. There is no help associated with this application.</source>
        <translation>无法显示帮助。此应用程序没有关联的帮助。</translation>
    </message>
    <message>
        <source>This will close the application. Any unsaved changes will be lost. Are you sure you wish to exit?</source>
        <translation>此操作将关闭应用程序。所有未保存的更改都将丢失。确定要退出吗？</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>技术参数</translation>
    </message>
    <message>
        <source>Battery Thresholds</source>
        <translation>电池门限</translation>
    </message>
    <message>
        <source>PA Bias Calibration</source>
        <translation>PA 偏置校准</translation>
    </message>
    <message>
        <source>TCXO Calibration</source>
        <translation>TCXO 校准</translation>
    </message>
    <message>
        <source>2.5kHz Offset</source>
        <translation>2.5 kHz 偏移</translation>
    </message>
    <message>
        <source>Max Volume Threshold</source>
        <translation>最大音量门限</translation>
    </message>
    <message>
        <source>RSSI Threshold</source>
        <translation>RSSI 门限</translation>
    </message>
    <message>
        <source>Squelch Threshold</source>
        <translation>静噪门限</translation>
    </message>
    <message>
        <source>Modulation Balance</source>
        <translation>调制平衡</translation>
    </message>
    <message>
        <source>Maximum Deviation</source>
        <translation>最大频偏</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>功率控制</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Display Band Info</source>
        <translation>显示频段信息</translation>
    </message>
    <message>
        <source>Edit Squelch Values</source>
        <translation>编辑静噪值</translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation>当前状态</translation>
    </message>
    <message>
        <source>Calibration Database Version</source>
        <translation>校准数据库版本</translation>
    </message>
    <message>
        <source>Read Radio</source>
        <translation>读取电台</translation>
    </message>
    <message>
        <source>Error - Incompatible calibration database.</source>
        <translation>错误 - 校准数据库不兼容。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Calibration Database</source>
        <translation>校准数据库</translation>
    </message>
    <message>
        <source>Note: Data is from a DOS file</source>
        <translation>注意：数据来自 DOS 文件</translation>
    </message>
    <message>
        <source>It is only valid for the radio it was read out of.</source>
        <translation>这些数据仅对读出它们的电台有效。</translation>
    </message>
    <message>
        <source>Radio Information</source>
        <translation>电台信息</translation>
    </message>
    <message>
        <source>Frequency Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Universal Band</source>
        <translation>通用带宽</translation>
    </message>
    <message>
        <source>Test Frequencies (in MHz)</source>
        <translation>测试频率 (MHz)</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>数据库信息</translation>
    </message>
    <message>
        <source>Calibration Frequencies</source>
        <translation>校准频率</translation>
    </message>
    <message>
        <source>High Power gradients</source>
        <translation>高功率斜率</translation>
    </message>
    <message>
        <source>High Power intercepts</source>
        <translation>高功率截距</translation>
    </message>
    <message>
        <source>Mid Power gradients</source>
        <translation>中功率斜率</translation>
    </message>
    <message>
        <source>Mid Power intercepts</source>
        <translation>中功率截距</translation>
    </message>
    <message>
        <source>Low Power gradients</source>
        <translation>低功率斜率</translation>
    </message>
    <message>
        <source>Low Power intercepts</source>
        <translation>低功率截距</translation>
    </message>
    <message>
        <source>Mod Balance gradients</source>
        <translation>调制平衡斜率</translation>
    </message>
    <message>
        <source>Mod Balance intercepts</source>
        <translation>调制平衡截距</translation>
    </message>
    <message>
        <source>RX Tune gradients</source>
        <translation>接收调谐斜率</translation>
    </message>
    <message>
        <source>RX Tune intercepts</source>
        <translation>接收调谐截距</translation>
    </message>
    <message>
        <source>Narrow Deviation gradient</source>
        <translation>窄带频偏斜率</translation>
    </message>
    <message>
        <source>Narrow Deviation intercept</source>
        <translation>窄带频偏截距</translation>
    </message>
    <message>
        <source>Medium Deviation gradient</source>
        <translation>中等带宽频偏斜率</translation>
    </message>
    <message>
        <source>Medium Deviation intercept</source>
        <translation>中等带宽频偏截距</translation>
    </message>
    <message>
        <source>Wide Deviation gradient</source>
        <translation>宽带频偏斜率</translation>
    </message>
    <message>
        <source>Wide Deviation intercept</source>
        <translation>宽带频偏截距</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz gradient</source>
        <translation>发射频率 2.5 kHz 斜率</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz intercept</source>
        <translation>发射频率 2.5 kHz 截距</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz gradient</source>
        <translation>接收频率 2.5 kHz 斜率</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz intercept</source>
        <translation>接收频率 2.5 kHz 截距</translation>
    </message>
    <message>
        <source>Open Narrow Country Squelch</source>
        <translation>窄带乡村静噪开启</translation>
    </message>
    <message>
        <source>Open Medium Country Squelch</source>
        <translation>中等带宽乡村静噪开启</translation>
    </message>
    <message>
        <source>Open Wide Country Squelch</source>
        <translation>宽带乡村静噪开启</translation>
    </message>
    <message>
        <source>Close Narrow Country Squelch</source>
        <translation>窄带乡村静噪关闭</translation>
    </message>
    <message>
        <source>Close Medium Country Squelch</source>
        <translation>中等带宽乡村静噪关闭</translation>
    </message>
    <message>
        <source>Close Wide Country Squelch</source>
        <translation>宽带乡村静噪关闭</translation>
    </message>
    <message>
        <source>Open Narrow City Squelch</source>
        <translation>窄带城市静噪开启</translation>
    </message>
    <message>
        <source>Open Medium City Squelch</source>
        <translation>中等带宽城市静噪开启</translation>
    </message>
    <message>
        <source>Open Wide City Squelch</source>
        <translation>宽带城市静噪开启</translation>
    </message>
    <message>
        <source>Close Narrow City Squelch</source>
        <translation>窄带城市静噪关闭</translation>
    </message>
    <message>
        <source>Close Medium City Squelch</source>
        <translation>中等带宽城市静噪关闭</translation>
    </message>
    <message>
        <source>Close Wide City Squelch</source>
        <translation>宽带城市静噪关闭</translation>
    </message>
    <message>
        <source>Calculated Maximum Volume</source>
        <translation>计算最大音量</translation>
    </message>
    <message>
        <source>Actual Maximum Volume</source>
        <translation>实际最大音量</translation>
    </message>
    <message>
        <source>DSP Low Level Expansion Threshold</source>
        <translation>DSP 低电平扩展门限</translation>
    </message>
    <message>
        <source>Scanning RSSI Threshold</source>
        <translation>扫描 RSSI 门限</translation>
    </message>
    <message>
        <source>DSP Speech Level With CTCSS</source>
        <translation>DSP 话音电平 (含 CTCSS)</translation>
    </message>
    <message>
        <source>DSP Speech Level With DCS</source>
        <translation>DSP 话音电平 (含 DCS)</translation>
    </message>
    <message>
        <source>DSP CTCSS Level</source>
        <translation>DSP CTCSS 电平</translation>
    </message>
    <message>
        <source>DSP DCS Level</source>
        <translation>DSP DCS 电平</translation>
    </message>
    <message>
        <source>DSP Selcall Level</source>
        <translation>DSP Selcall 电平</translation>
    </message>
    <message>
        <source>DSP DTMF Level</source>
        <translation>DSP DTMF 电平</translation>
    </message>
    <message>
        <source>DSP FFSK Level</source>
        <translation>DSP FFSK 电平</translation>
    </message>
    <message>
        <source>DSP G-Star Level</source>
        <translation>DSP G-Star 电平</translation>
    </message>
    <message>
        <source>RSSI L0 threshold</source>
        <translation>RSSI L0 门限</translation>
    </message>
    <message>
        <source>RSSI L2 threshold</source>
        <translation>RSSI L2 门限</translation>
    </message>
    <message>
        <source>TCXO Coarse value</source>
        <translation>TCXO 粗调值</translation>
    </message>
    <message>
        <source>TCXO Fine value</source>
        <translation>TCXO 微调值</translation>
    </message>
    <message>
        <source>Low Battery Off threshold</source>
        <translation>电池低电量关机门限</translation>
    </message>
    <message>
        <source>Low Battery Rx threshold</source>
        <translation>电池低电量接收门限</translation>
    </message>
    <message>
        <source>Low Battery Tx threshold</source>
        <translation>电池低电量发射门限</translation>
    </message>
    <message>
        <source>High Battery Rx threshold</source>
        <translation>电池高电量接收门限</translation>
    </message>
    <message>
        <source>Battery Temperature reference</source>
        <translation>电池温度参考值</translation>
    </message>
    <message>
        <source>Low Power PA bias</source>
        <translation>低功率 PA 偏置</translation>
    </message>
    <message>
        <source>Medium Power PA bias</source>
        <translation>中功率 PA 偏置</translation>
    </message>
    <message>
        <source>High Power PA bias</source>
        <translation>高功率 PA 偏置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>未找到文本。</translation>
    </message>
    <message>
        <source>Cannot find %0:s would you like to locate the file?</source>
        <translation>找不到 %0:s，是否要查找该文件？</translation>
    </message>
    <message>
        <source>Find %0:s...</source>
        <translation>查找 %0:s...</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <source>Com. %0:s</source>
        <translation>Com. %0:s</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>WWW Addresses</source>
        <translation>WWW 地址</translation>
    </message>
    <message>
        <source>Mervan World Address</source>
        <translation>Mervan 全球网站地址</translation>
    </message>
    <message>
        <source>Mervan Support Address</source>
        <translation>Mervan 技术支持地址</translation>
    </message>
    <message>
        <source>Mervan Application Upgrade Address</source>
        <translation>Mervan 应用程序更新地址</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select Application Language</source>
        <translation>选择应用程序语言</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>打印选项</translation>
    </message>
    <message>
        <source>Your printer does not have the Courier font installed that is used for printing. Please select a font from the list below. Use a nonproportional font if possible.</source>
        <translation>您的打印机未安装打印所用的 Courier 字体。请从下面的列表中选择一种字体。请尽可能使用等宽字体。</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>另存为 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>Print to &amp;File...</source>
        <translation>打印到文件(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>页码 </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>文件夹...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>File already exists. Overwrite?</source>
        <translation>文件已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>KOV Calibration Application</source>
        <translation>KOV 校准应用程序</translation>
    </message>
    <message>
        <source>Mervan Nerra Portable Calibration Application</source>
        <translation>Mervan Nerra 手持电台校准应用程序</translation>
    </message>
    <message>
        <source>Radio on the Port</source>
        <translation>端口上的电台</translation>
    </message>
    <message>
        <source>Radio identified on port %0:s.</source>
        <translation>已在端口 %0:s 上识别到电台。</translation>
    </message>
    <message>
        <source>No radio answered on port %0:s. Check that the radio is switched on and connected, then press Identify Radio.</source>
        <translation>端口 %0:s 上没有电台应答。请检查电台已开机并已连接，然后按“识别电台”。</translation>
    </message>
    <message>
        <source>%0:s must be one of %1:s, not %2:s.</source>
        <translation>%0:s 必须是 %1:s 之一，而不是 %2:s。</translation>
    </message>
    <message>
        <source>The calibration is incomplete. Fields without a value (%0:s): %1:s</source>
        <translation>校准数据不完整。没有值的字段（%0:s）：%1:s</translation>
    </message>
    <message>
        <source>%0:s must be a number from %1:s to %2:s, not %3:s.</source>
        <translation>%0:s 必须是 %1:s 到 %2:s 之间的数字，而不是 %3:s。</translation>
    </message>
    <message>
        <source>%0:s follows from %1:s and must be %2:s, not %3:s.</source>
        <translation>%0:s 由 %1:s 决定，必须是 %2:s，而不是 %3:s。</translation>
    </message>
    <message>
        <source>%0:s is not a calibration field of calibration database version %1:s.</source>
        <translation>%0:s 不是校准数据库版本 %1:s 的校准字段。</translation>
    </message>
    <message>
        <source>%0:s is worked out when the calibration is written and cannot be set.</source>
        <translation>%0:s 在写入校准数据时计算得出，不能设置。</translation>
    </message>
    <message>
        <source>%0:s must be 9 characters, the 5th a band letter (A to K, Y or Z) and the 7th and 8th a model code, not %1:s.</source>
        <translation>%0:s 必须是 9 个字符，第 5 个为频段字母（A 到 K、Y 或 Z），第 7、8 个为型号代码，而不是 %1:s。</translation>
    </message>
    <message>
        <source>%0:s must be Unknown or have 4 or 8 characters, not %1:s.</source>
        <translation>%0:s 必须是 Unknown 或 4 个或 8 个字符，而不是 %1:s。</translation>
    </message>
    <message>
        <source>%0:s must have 4 characters, not %1:s.</source>
        <translation>%0:s 必须是 4 个字符，而不是 %1:s。</translation>
    </message>
    <message>
        <source>Test Bench (simulated)</source>
        <translation>测试台（模拟）</translation>
    </message>
    <message>
        <source>RF power meter</source>
        <translation>射频功率计</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Supply current</source>
        <translation>电源电流</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Frequency counter</source>
        <translation>频率计</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Deviation meter</source>
        <translation>频偏仪</translation>
    </message>
    <message>
        <source>SINAD meter</source>
        <translation>SINAD 表</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Audio voltmeter, 16 ohm load</source>
        <translation>音频电压表，16 欧姆负载</translation>
    </message>
    <message>
        <source>Vpp</source>
        <translation>Vpp</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI：</translation>
    </message>
    <message>
        <source>Battery reading:</source>
        <translation>电池读数：</translation>
    </message>
    <message>
        <source>Signal generator</source>
        <translation>信号发生器</translation>
    </message>
    <message>
        <source>RF output on</source>
        <translation>射频输出开启</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>频偏</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Audio generator</source>
        <translation>音频发生器</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>音调</translation>
    </message>
    <message>
        <source>70 Hz</source>
        <translation>70 Hz</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>7 kHz</source>
        <translation>7 kHz</translation>
    </message>
    <message>
        <source>Tx audio level</source>
        <translation>发射音频电平</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Simulated instruments around the simulated radio. The signal generator is tuned to the radio&apos;s receive frequency; the audio generator&apos;s tone also modulates it.</source>
        <translation>模拟电台周围的模拟仪器。信号发生器调谐到电台的接收频率；音频发生器的音调也对其进行调制。</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>发射中</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>接收中</translation>
    </message>
    <message>
        <source>Mute open</source>
        <translation>静噪打开</translation>
    </message>
    <message>
        <source>Mute closed</source>
        <translation>静噪关闭</translation>
    </message>
    <message>
        <source>Radio programmed and verified.</source>
        <translation>电台已编程并校验。</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again.</source>
        <translation>编程未完成：电台中可能只有部分新校准数据。请重新编程。</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again. The calibration it held before is saved in %0:s.</source>
        <translation>编程未完成：电台中可能只有部分新校准数据。请重新编程。电台原有的校准数据已保存在 %0:s。</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved to %0:s: %1:s</source>
        <translation>无法将电台的校准数据保存到 %0:s：%1:s</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming; programming goes on without a backup.</source>
        <translation>编程前无法保存电台的校准数据；将在没有备份的情况下继续编程。</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming. Program the radio without a backup?</source>
        <translation>编程前无法保存电台的校准数据。是否在没有备份的情况下对电台编程？</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved, so the radio has not been programmed.</source>
        <translation>无法保存电台的校准数据，因此未对电台编程。</translation>
    </message>
    <message>
        <source>The band of the calibration is not known, so its calibration frequencies cannot be set. The radio has not been programmed.</source>
        <translation>校准数据的频段未知，无法设置其校准频率。未对电台编程。</translation>
    </message>
    <message>
        <source>The serial port %0:s has gone away: %1:s</source>
        <translation>串口 %0:s 已断开：%1:s</translation>
    </message>
    <message>
        <source>The radio did not answer while it was transmitting and may still be transmitting. Switch the radio off before you disconnect it.</source>
        <translation>电台在发射时没有应答，可能仍在发射。断开连接前请先关闭电台。</translation>
    </message>
    <message>
        <source>The calibration data has changed since it was last loaded or saved. Save it before you go on?</source>
        <translation>校准数据自上次加载或保存后已更改。是否先保存再继续？</translation>
    </message>
    <message>
        <source>1. Connect a digital current meter in series with the power supply to the radio.</source>
        <translation>1. 将数字电流表串联在电台的电源回路中。</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to a 50 ohm load/input.</source>
        <translation>2. 将电台的天线接口连接到 50 欧姆负载/输入端。</translation>
    </message>
    <message>
        <source>3. Set the PA Bias Adjustment slider to 0.</source>
        <translation>3. 将“PA 偏置调整”滑块设为 0。</translation>
    </message>
    <message>
        <source>4. Note the DC current consumed by the radio.</source>
        <translation>4. 记下电台消耗的直流电流。</translation>
    </message>
    <message>
        <source>5. Slowly increase the PA Bias Adjustment slider until the current consumed by the radio increases by the amount indicated on the form.</source>
        <translation>5. 慢慢增大“PA 偏置调整”滑块，直到电台消耗的电流增加窗口中所示的数值。</translation>
    </message>
    <message>
        <source>6. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>6. 选择“确定”退出并接受校准数据，或选择“取消”退出而不保存校准数据。</translation>
    </message>
    <message>
        <source>PA Bias Adjustment</source>
        <translation>PA 偏置调整</translation>
    </message>
    <message>
        <source>Current Increase</source>
        <translation>电流增量</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector directly to the RF power measuring  input.</source>
        <translation>1. 将电台的天线接口直接连接到射频功率测量  输入端。</translation>
    </message>
    <message>
        <source>2. Set the calibration test unit&apos;s audio input switch to Off.</source>
        <translation>2. 将校准测试单元的音频输入开关设为 Off。</translation>
    </message>
    <message>
        <source>3. Make sure the input voltage while transmitting is 7.5 V at the radio terminals.</source>
        <translation>3. 确保发射时电台端子上的输入电压为 7.5 V。</translation>
    </message>
    <message>
        <source>4. For the selected frequency, adjust the three power level sliders so the  measured power is as close to the target power output indicated on the form (Low Power, Mid Power and High Power) as possible.</source>
        <translation>4. 对所选频率，调整三个功率电平滑块，使  测得的功率尽可能接近窗口中所示的目标输出功率（低功率、中功率和高功率）。</translation>
    </message>
    <message>
        <source>5. Select the next frequency in the Test Frequency list and repeat step 4.</source>
        <translation>5. 在“测试频率”列表中选择下一个频率，并重复第 4 步。</translation>
    </message>
    <message>
        <source>High Power Adjustment</source>
        <translation>高功率调整</translation>
    </message>
    <message>
        <source>Mid Power Adjustment</source>
        <translation>中功率调整</translation>
    </message>
    <message>
        <source>Low Power Adjustment</source>
        <translation>低功率调整</translation>
    </message>
    <message>
        <source>Target Power</source>
        <translation>目标功率</translation>
    </message>
    <message>
        <source>High Power</source>
        <translation>高功率</translation>
    </message>
    <message>
        <source>Mid Power</source>
        <translation>中功率</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>低功率</translation>
    </message>
    <message>
        <source>The radio does not have a valid PA Gate Bias Value. Please Calibrate the PA Bias before trying to set the Power Levels.</source>
        <translation>电台没有有效的 PA 栅极偏置值。请先校准 PA 偏置，再设置功率电平。</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>瓦</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>瓦</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency.</source>
        <translation>1. 将电台的天线接口连接到能测量频率的测试设备的大功率端口。</translation>
    </message>
    <message>
        <source>3. If the Fine TCXO Adjustment slider is outside the range 115 to 140, set it to 127.</source>
        <translation>3. 如果“TCXO 细调”滑块不在 115 到 140 范围内，请将其设为 127。</translation>
    </message>
    <message>
        <source>4. Adjust the Coarse TCXO Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency indicated on the form.</source>
        <translation>4. 调整“TCXO 粗调”滑块，使显示的频率尽可能  接近窗口中所示的“目标频率”。</translation>
    </message>
    <message>
        <source>5. Adjust the Fine TCXO Adjustment slider so that the frequency displayed is as close as possible to the Target Frequency indicated on the form.</source>
        <translation>5. 调整“TCXO 细调”滑块，使显示的频率尽可能接近窗口中所示的“目标频率”。</translation>
    </message>
    <message>
        <source>Coarse TCXO Adjustment</source>
        <translation>TCXO 粗调</translation>
    </message>
    <message>
        <source>Fine TCXO Adjustment</source>
        <translation>TCXO 细调</translation>
    </message>
    <message>
        <source>Target Frequency</source>
        <translation>目标频率</translation>
    </message>
    <message>
        <source>NOTE: Ensure that the TCXO Calibration has been completed before doing this test.</source>
        <translation>注意：进行此测试前，请确保已完成 TCXO 校准。</translation>
    </message>
    <message>
        <source>3. Note the frequency displayed. It should be close to 162.000000 MHz.</source>
        <translation>3. 记下显示的频率。它应接近 162.000000 MHz。</translation>
    </message>
    <message>
        <source>4. Adjust the Frequency Offset Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency (162.002500 MHz).</source>
        <translation>4. 调整“频率偏移调整”滑块，使显示的频率尽可能  接近目标频率（162.002500 MHz）。</translation>
    </message>
    <message>
        <source>5. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>5. 选择“确定”退出并接受校准数据，或选择“取消”退出而不保存校准数据。</translation>
    </message>
    <message>
        <source>Frequency Offset Adjustment</source>
        <translation>频率偏移调整</translation>
    </message>
    <message>
        <source>The radio&apos;s firmware does not support this test (Incorrect calibration database version).</source>
        <translation>电台固件不支持此测试（校准数据库版本不正确）。</translation>
    </message>
    <message>
        <source>The radio&apos;s hardware does not support this test (Incorrect radio band type).</source>
        <translation>电台硬件不支持此测试（电台频段类型不正确）。</translation>
    </message>
    <message>
        <source>Test &amp;Bench</source>
        <translation>测试台(&amp;B)</translation>
    </message>
    <message>
        <source>In Test Mode.</source>
        <translation>处于测试模式。</translation>
    </message>
    <message>
        <source>2. With a power supply connected to the DC service adaptor, adjust the voltage to give an output between 6 and 9 volts.</source>
        <translation>2. 将电源连接到直流维修适配器，调节电压使输出在 6 至 9 伏之间。</translation>
    </message>
    <message>
        <source>3. Use the digital multimeter to accurately measure the voltage across the two points at the base of the DC service adaptor.</source>
        <translation>3. 使用数字万用表精确测量直流维修适配器底部两个测试点之间的电压。</translation>
    </message>
    <message>
        <source>Note: For the %0:s, measure the voltage on the supply pins on the main board.</source>
        <translation>注意：对于 %0:s，请在主板的电源引脚上测量电压。</translation>
    </message>
    <message>
        <source>4. Enter the voltage reading in the Measured Voltage box.</source>
        <translation>4. 在“测量电压”框中输入电压读数。</translation>
    </message>
    <message>
        <source>Digital Voltage Reading</source>
        <translation>数字电压读数</translation>
    </message>
    <message>
        <source>Measure Voltage</source>
        <translation>测量电压</translation>
    </message>
    <message>
        <source>Command Number</source>
        <translation>命令编号</translation>
    </message>
    <message>
        <source>Command Description</source>
        <translation>命令说明</translation>
    </message>
    <message>
        <source>Sent String</source>
        <translation>发送的字符串</translation>
    </message>
    <message>
        <source>Response String</source>
        <translation>响应字符串</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Radio %0:s, band %1:s, hardware %2:s, firmware %3:s</source>
        <translation>电台 %0:s，频段 %1:s，硬件 %2:s，固件 %3:s</translation>
    </message>
    <message>
        <source>The Command is invalid.</source>
        <translation>命令无效。</translation>
    </message>
    <message>
        <source>Send command %0:s anyway?</source>
        <translation>仍要发送命令 %0:s 吗？</translation>
    </message>
    <message>
        <source>Waiting for response</source>
        <translation>正在等待响应</translation>
    </message>
    <message>
        <source>The history could not be saved to %0:s: %1:s</source>
        <translation>无法将历史记录保存到 %0:s：%1:s</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>保存历史记录</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>This command stops the radio&apos;s processor clock: the radio no longer answers and must be switched off and on again.</source>
        <translation>此命令会停止电台的处理器时钟：电台将不再应答，必须关机后重新开机。</translation>
    </message>
    <message>
        <source>This command erases the last error recorded in the radio&apos;s error log; it cannot be read afterwards.</source>
        <translation>此命令会清除电台错误日志中记录的最后一个错误；之后将无法再读取。</translation>
    </message>
    <message>
        <source>Synth Frequency</source>
        <translation>合成器频率</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>A valid channel is between %0:s and %1:s.</source>
        <translation>有效信道介于 %0:s 和 %1:s 之间。</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>预分频器</translation>
    </message>
    <message>
        <source>A valid prescaler is between %0:s and %1:s.</source>
        <translation>有效预分频值介于 %0:s 和 %1:s 之间。</translation>
    </message>
    <message>
        <source>Display test</source>
        <translation>显示屏测试</translation>
    </message>
    <message>
        <source>A valid display test value is between %0:s and %1:s.</source>
        <translation>有效显示屏测试值介于 %0:s 和 %1:s 之间。</translation>
    </message>
    <message>
        <source>Synth reference divider</source>
        <translation>合成器参考分频器</translation>
    </message>
    <message>
        <source>A valid value is between %0:s and %1:s.</source>
        <translation>有效值介于 %0:s 和 %1:s 之间。</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>伏</translation>
    </message>
    <message>
        <source>Test Failed.</source>
        <translation>测试失败。</translation>
    </message>
    <message>
        <source>No battery reading has come from the radio yet. Wait until the Digital Voltage Reading shows a number, then select OK again.</source>
        <translation>尚未收到电台的电池读数。请等待“数字电压读数”显示数值后再选择“确定”。</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. 将电台的天线接口连接到可测量调频的测试装置的一个大功率端口。</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;50 Hz HPF and &gt;=15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. 将音频滤波设置为高通 &lt;50 Hz、低通 &gt;=15 kHz。关闭去加重，并将中频滤波设置为 &gt;50 kHz。</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mic Audio.</source>
        <translation>3. 将音频信号输出连接到校准测试单元的 Tx Audio 输入端，并将音频输入开关设置为 Mic Audio。</translation>
    </message>
    <message>
        <source>4. Set the audio generator to give a 1 kHz sinusoidal signal.</source>
        <translation>4. 将音频发生器设置为输出 1 kHz 正弦信号。</translation>
    </message>
    <message>
        <source>5. Observe the modulated waveform on an oscilloscope and adjust the amplitude of the audio signal to give a maximum response without clipping.</source>
        <translation>5. 在示波器上观察已调波形，调节音频信号幅度，使响应最大且不削波。</translation>
    </message>
    <message>
        <source>6. Increase the audio level by 20 dB.</source>
        <translation>6. 将音频电平提高 20 dB。</translation>
    </message>
    <message>
        <source>7. Adjust the frequency of the audio generator from 300 Hz to 3 kHz to find the maximum deviation.</source>
        <translation>7. 在 300 Hz 至 3 kHz 之间调节音频发生器频率，找到最大频偏。</translation>
    </message>
    <message>
        <source>8. Adjust the Deviation Adjustment slider so that the deviation on the modulation  measuring input equals the Target Deviation indicated on the form.</source>
        <translation>8. 调节“频偏调整”滑块，使调制测量输入端的频偏等于窗体上指示的目标频偏。</translation>
    </message>
    <message>
        <source>9. Repeat Step 8 for all Test Deviations listed on the form.</source>
        <translation>9. 对窗体上列出的所有测试频偏重复步骤 8。</translation>
    </message>
    <message>
        <source>10. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>10. 选择“确定”退出并接受校准信息，或选择“取消”退出而不保存校准信息。</translation>
    </message>
    <message>
        <source>Deviation Adjustment</source>
        <translation>频偏调整</translation>
    </message>
    <message>
        <source>Target Deviation</source>
        <translation>目标频偏</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. 将电台的天线接口连接到可测量调频的测试装置的大功率端口。</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;20 Hz HPF and &gt;15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. 将音频滤波设置为高通 &lt;20 Hz、低通 &gt;15 kHz。关闭去加重，并将中频滤波设置为 &gt;50 kHz。</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mod Audio.</source>
        <translation>3. 将音频信号输出连接到校准测试单元的 Tx Audio 输入端，并将音频输入开关设置为 Mod Audio。</translation>
    </message>
    <message>
        <source>4. Set the frequency of generated audio signal to 70 Hz and adjust the amplitude to give a deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>4. 将所产生音频信号的频率设置为 70 Hz，并调节幅度，使频偏尽可能接近窗体上指示的目标基准频偏。</translation>
    </message>
    <message>
        <source>5. Set the signal frequency to 7 kHz and adjust the VCO Modulation Adjustment slider to reset the deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>5. 将信号频率设置为 7 kHz，并调节“VCO 调制调整”滑块，使频偏尽可能回到窗体上指示的目标基准频偏。</translation>
    </message>
    <message>
        <source>6. Recheck the deviation at 70 Hz, and repeat Steps 4 and 5 until the deviation at both 70 Hz and 7 kHz is as close to the Target Base Deviation indicated on the form as possible.</source>
        <translation>6. 重新检查 70 Hz 时的频偏，并重复步骤 4 和 5，直到 70 Hz 和 7 kHz 时的频偏都尽可能接近窗体上指示的目标基准频偏。</translation>
    </message>
    <message>
        <source>7. Set the audio signal to 7 kHz.</source>
        <translation>7. 将音频信号设置为 7 kHz。</translation>
    </message>
    <message>
        <source>8. In each box under Measured Deviations, record the signal deviation by first clicking in the box and then recording the value shown on the modulation measuring input.</source>
        <translation>8. 在“测量频偏”下的每个框中记录信号频偏：先单击该框，再填入调制测量输入端显示的数值。</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>9. 选择“确定”退出并接受校准信息，或选择“取消”退出而不保存校准信息。</translation>
    </message>
    <message>
        <source>VCO Modulation Adjustment</source>
        <translation>VCO 调制调整</translation>
    </message>
    <message>
        <source>Measured Deviations</source>
        <translation>测量频偏</translation>
    </message>
    <message>
        <source>at</source>
        <translation>于</translation>
    </message>
    <message>
        <source>RSSI Thresholds</source>
        <translation>RSSI 阈值</translation>
    </message>
    <message>
        <source>1. Ensure the external PTT on the calibration test unit is set to Rx.</source>
        <translation>1. 确认校准测试单元的外部 PTT 设置为 Rx。</translation>
    </message>
    <message>
        <source>3. Set the RF signal to the Test Frequency and Test Deviation indicated on the form, modulate a 1 kHz signal.</source>
        <translation>3. 将射频信号设置为窗体上指示的测试频率和测试频偏，并以 1 kHz 信号调制。</translation>
    </message>
    <message>
        <source>4. Set the RF signal power to %0:s dBm and select the Calibrate L0 button.</source>
        <translation>4. 将射频信号功率设置为 %0:s dBm，然后选择“校准 L0”按钮。</translation>
    </message>
    <message>
        <source>5. Set the RF signal power to %0:s dBm and select the Calibrate L2 button.</source>
        <translation>5. 将射频信号功率设置为 %0:s dBm，然后选择“校准 L2”按钮。</translation>
    </message>
    <message>
        <source>RF Power In for L0</source>
        <translation>L0 的射频输入功率</translation>
    </message>
    <message>
        <source>%0:s dBm</source>
        <translation>%0:s dBm</translation>
    </message>
    <message>
        <source>L0 RSSI</source>
        <translation>L0 RSSI</translation>
    </message>
    <message>
        <source>Calibrate L0</source>
        <translation>校准 L0</translation>
    </message>
    <message>
        <source>RF Power In for L2</source>
        <translation>L2 的射频输入功率</translation>
    </message>
    <message>
        <source>L2 RSSI</source>
        <translation>L2 RSSI</translation>
    </message>
    <message>
        <source>Calibrate L2</source>
        <translation>校准 L2</translation>
    </message>
    <message>
        <source>2. Connect the SINAD metering input to the calibration test unit&apos;s SINAD  output.</source>
        <translation>2. 将 SINAD 测量输入端连接到校准测试单元的 SINAD 输出端。</translation>
    </message>
    <message>
        <source>3. Set the calibration test unit&apos;s dummy load switch to Load.</source>
        <translation>3. 将校准测试单元的假负载开关设置为 Load。</translation>
    </message>
    <message>
        <source>4. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>4. 将电台的天线接口连接到射频信号输出端。</translation>
    </message>
    <message>
        <source>5. Set the RF signal to the Test Frequency indicated on the form.</source>
        <translation>5. 将射频信号设置为窗体上指示的测试频率。</translation>
    </message>
    <message>
        <source>6. Set the RF signal to the Test Deviation indicated on the form and modulate a 1 kHz signal.</source>
        <translation>6. 将射频信号设置为窗体上指示的测试频偏，并以 1 kHz 信号调制。</translation>
    </message>
    <message>
        <source>7. For the opening level, adjust the signal power so that the SINAD reads 12 dB.</source>
        <translation>7. 对于打开电平，调节信号功率使 SINAD 读数为 12 dB。</translation>
    </message>
    <message>
        <source>Note: Steps 8 and 10 can automatically be carried out by pressing the appropriate &apos;AutoAdjust&apos; button; however, you must still adjust the signal power for the appropriate SINAD.</source>
        <translation>注意：按相应的“自动调节”按钮可自动完成步骤 8 和 10；但仍须调节信号功率以得到相应的 SINAD。</translation>
    </message>
    <message>
        <source>8. Adjust the Mute Open Adjustment slider until a single increment causes Mute Status to change from Closed to Open. If this changes over an  increment greater than one, adjust the Mute Open Adjustment slider until Mute Status reads Closed and repeat this step.</source>
        <translation>8. 调节“静噪打开调整”滑块，直到单步增量使静噪状态从“关闭”变为“打开”。如果变化超过一步，请调节“静噪打开调整”滑块直到静噪状态显示“关闭”，然后重复此步骤。</translation>
    </message>
    <message>
        <source>9. For the closing level, decrease the RF signal power by the value indicated on the form.</source>
        <translation>9. 对于关闭电平，将射频信号功率降低窗体上指示的数值。</translation>
    </message>
    <message>
        <source>10. Adjust the Mute Close Adjustment slider until a single increment causes Mute  Status to change from Open to Closed. If this changes over an  increment greater than one, adjust the Mute Closed Adjustment slider until Mute  Status reads Open and repeat this step.</source>
        <translation>10. 调节“静噪关闭调整”滑块，直到单步增量使静噪状态从“打开”变为“关闭”。如果变化超过一步，请调节“静噪关闭调整”滑块直到静噪状态显示“打开”，然后重复此步骤。</translation>
    </message>
    <message>
        <source>11. Repeat steps 5 to 10 for all Test Deviations indicated on the form.</source>
        <translation>11. 对窗体上列出的所有测试频偏重复步骤 5 至 10。</translation>
    </message>
    <message>
        <source>12. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>12. 选择“确定”退出并接受校准信息，或选择“取消”退出而不保存校准信息。</translation>
    </message>
    <message>
        <source>16 ohms</source>
        <translation>16 欧姆</translation>
    </message>
    <message>
        <source>Test Load</source>
        <translation>测试负载</translation>
    </message>
    <message>
        <source>Mute Status</source>
        <translation>静噪状态</translation>
    </message>
    <message>
        <source>Mute Open Adjustment</source>
        <translation>静噪打开调整</translation>
    </message>
    <message>
        <source>Mute Close Adjustment</source>
        <translation>静噪关闭调整</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>自动调节</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error in ReturnMuteStatus</source>
        <translation>ReturnMuteStatus 出错</translation>
    </message>
    <message>
        <source>The Closing level is set excessively below the Opening level, Please re-adjust.</source>
        <translation>关闭电平设置得比打开电平低太多，请重新调整。</translation>
    </message>
    <message>
        <source>Attempting the Autoset squelch. Please wait.....</source>
        <translation>正在尝试自动设置静噪，请稍候.....</translation>
    </message>
    <message>
        <source>Pass %0:s of %1:s</source>
        <translation>第 %0:s 遍，共 %1:s 遍</translation>
    </message>
    <message>
        <source>Autoset squelch successful.</source>
        <translation>自动设置静噪成功。</translation>
    </message>
    <message>
        <source>Autoset squelch failed.</source>
        <translation>自动设置静噪失败。</translation>
    </message>
    <message>
        <source>Maximum Volume Threshold</source>
        <translation>最大音量阈值</translation>
    </message>
    <message>
        <source>1. Connect the oscilloscope across the calibration test unit&apos;s SINAD output.</source>
        <translation>1. 将示波器连接到校准测试单元的 SINAD 输出端。</translation>
    </message>
    <message>
        <source>2. On the calibration test unit, ensure the external PTT is set to Rx, the audio output switch is set to load. and the dummy load switch is set to  the Test Load specified on the form.</source>
        <translation>2. 在校准测试单元上，确认外部 PTT 设置为 Rx，音频输出开关设置为负载，假负载开关设置为窗体上指定的测试负载。</translation>
    </message>
    <message>
        <source>3. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>3. 将电台的天线接口连接到射频信号输出端。</translation>
    </message>
    <message>
        <source>4. Set the RF signal to the Test Frequency and Test Deviation indicated on the form at a power of -47 dBm, and modulate a 1 kHz signal.</source>
        <translation>4. 将射频信号设置为窗体上指示的测试频率和测试频偏，功率为 -47 dBm，并以 1 kHz 信号调制。</translation>
    </message>
    <message>
        <source>5. Ensure that the radio&apos;s volume control is set to its maximum position.</source>
        <translation>5. 确认电台的音量旋钮处于最大位置。</translation>
    </message>
    <message>
        <source>6. Change the Volume Adjustment slider to the Target Amplitude indicated on the form.</source>
        <translation>6. 调节“音量调整”滑块，使幅度达到窗体上指示的目标幅度。</translation>
    </message>
    <message>
        <source>7. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>7. 选择“确定”退出并接受校准信息，或选择“取消”退出而不保存校准信息。</translation>
    </message>
    <message>
        <source>Volume Adjustment</source>
        <translation>音量调整</translation>
    </message>
    <message>
        <source>Target Amplitude</source>
        <translation>目标幅度</translation>
    </message>
    <message>
        <source>8 Vpp</source>
        <translation>8 Vpp</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait.</source>
        <translation>正在准备校准测试  - 请稍候。</translation>
    </message>
    <message>
        <source>In Test Mode</source>
        <translation>处于测试模式</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>设置值</translation>
    </message>
    <message>
        <source>Force DTMF</source>
        <translation>强制 DTMF</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>% (10...25)</source>
        <translation>% (10...25)</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>Selcall</source>
        <translation>选呼 (Selcall)</translation>
    </message>
    <message>
        <source>% (50...70)</source>
        <translation>% (50...70)</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>FFSK</source>
        <translation>FFSK</translation>
    </message>
    <message>
        <source>% (45...75)</source>
        <translation>% (45...75)</translation>
    </message>
    <message>
        <source>G-Star</source>
        <translation>G-Star</translation>
    </message>
    <message>
        <source>1. Enter the required signalling deviations.</source>
        <translation>1. 输入所需的信令频偏。</translation>
    </message>
    <message>
        <source>2. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>2. 选择“确定”退出并接受校准数据，或选择“取消”退出而不保存校准数据。</translation>
    </message>
    <message>
        <source>Note: This window contains advanced settings. These should only be altered under special circumstances.</source>
        <translation>注意：此窗口包含高级设置。仅应在特殊情况下更改这些设置。</translation>
    </message>
    <message>
        <source>DSP Signalling Deviations</source>
        <translation>DSP 信令频偏</translation>
    </message>
    <message>
        <source>(10...255)</source>
        <translation>(10...255)</translation>
    </message>
    <message>
        <source>Band Information</source>
        <translation>频段信息</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Frequency 0</source>
        <translation>频率 0</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>频率 1</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>频率 2</translation>
    </message>
    <message>
        <source>Frequency 3</source>
        <translation>频率 3</translation>
    </message>
    <message>
        <source>Frequency 4</source>
        <translation>频率 4</translation>
    </message>
    <message>
        <source>Rx Test Frequencies</source>
        <translation>接收测试频率</translation>
    </message>
    <message>
        <source>Tx Test Frequencies</source>
        <translation>发射测试频率</translation>
    </message>
    <message>
        <source>RF Power Reduction (Modulation / Hardware)</source>
        <translation>射频功率降低（调制 / 硬件）</translation>
    </message>
    <message>
        <source>Narrow / Narrow</source>
        <translation>窄带 / 窄带</translation>
    </message>
    <message>
        <source>Medium / Narrow</source>
        <translation>中带 / 窄带</translation>
    </message>
    <message>
        <source>Wide / Narrow</source>
        <translation>宽带 / 窄带</translation>
    </message>
    <message>
        <source>Medium / Wide</source>
        <translation>中带 / 宽带</translation>
    </message>
    <message>
        <source>Wide / Wide</source>
        <translation>宽带 / 宽带</translation>
    </message>
    <message>
        <source>IF Offset</source>
        <translation>中频偏移</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>PA Bias Current and Power Ratios</source>
        <translation>PA 偏置电流和功率比</translation>
    </message>
    <message>
        <source>High Power Value</source>
        <translation>高功率值</translation>
    </message>
    <message>
        <source>Mid Power Ratio</source>
        <translation>中功率比</translation>
    </message>
    <message>
        <source>Low Power Ratio</source>
        <translation>低功率比</translation>
    </message>
    <message>
        <source>Max Open</source>
        <translation>最大打开</translation>
    </message>
    <message>
        <source>Min Open New</source>
        <translation>最小打开（新）</translation>
    </message>
    <message>
        <source>Min Open Old</source>
        <translation>最小打开（旧）</translation>
    </message>
    <message>
        <source>Max Close</source>
        <translation>最大关闭</translation>
    </message>
    <message>
        <source>Min Close New</source>
        <translation>最小关闭（新）</translation>
    </message>
    <message>
        <source>Min Close Old</source>
        <translation>最小关闭（旧）</translation>
    </message>
    <message>
        <source>Modulation / Hardware</source>
        <translation>调制 / 硬件</translation>
    </message>
    <message>
        <source>Reset to Original Settings</source>
        <translation>恢复原始设置</translation>
    </message>
    <message>
        <source>This action will cause all changes to be lost. Continue?</source>
        <translation>此操作将丢失所有更改。是否继续？</translation>
    </message>
    <message>
        <source>The file %0:s could not be renamed.</source>
        <translation>无法重命名文件 %0:s。</translation>
    </message>
    <message>
        <source>The serial port %0:s does not exist.</source>
        <translation>串口 %0:s 不存在。</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %0:s: add your user to the &apos;dialout&apos; group.</source>
        <translation>无权访问串口 %0:s：请将您的用户加入 &apos;dialout&apos; 组。</translation>
    </message>
    <message>
        <source>The serial port %0:s is in use by another program.</source>
        <translation>串口 %0:s 正被其他程序使用。</translation>
    </message>
    <message>
        <source>The serial port %0:s cannot be opened: %1:s</source>
        <translation>无法打开串口 %0:s：%1:s</translation>
    </message>
    <message>
        <source>RSSI readings</source>
        <translation>RSSI 读数</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>The working database %0:s cannot be opened: %1:s</source>
        <translation>无法打开工作数据库 %0:s：%1:s</translation>
    </message>
    <message>
        <source>Start again from the database shipped with the program? The calibration fields of the working database are not kept, but its file is.</source>
        <translation>是否从程序自带的数据库重新开始？工作数据库的校准字段不会保留，但其文件会保留。</translation>
    </message>
    <message>
        <source>The database that could not be opened is kept as %0:s.</source>
        <translation>无法打开的数据库已保存为 %0:s。</translation>
    </message>
    <message>
        <source>The calibration item&apos;s checksum does not match its contents.</source>
        <translation>校准数据项的校验和与其内容不符。</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>仍然加载吗？</translation>
    </message>
    <message>
        <source>The line --- that ends its header is missing.</source>
        <translation>缺少结束文件头的 --- 行。</translation>
    </message>
    <message>
        <source>%0:s is not a calibration file.</source>
        <translation>%0:s 不是校准文件。</translation>
    </message>
    <message>
        <source>Line %0:s is not a record line.</source>
        <translation>第 %0:s 行不是记录行。</translation>
    </message>
    <message>
        <source>Line %0:s announces %1:s bytes; a line holds at most %2:s.</source>
        <translation>第 %0:s 行声明有 %1:s 个字节；每行最多 %2:s 个字节。</translation>
    </message>
    <message>
        <source>Line %0:s does not hold the %1:s bytes it announces.</source>
        <translation>第 %0:s 行没有包含其声明的 %1:s 个字节。</translation>
    </message>
    <message>
        <source>Line %0:s fails its check byte.</source>
        <translation>第 %0:s 行的校验字节不符。</translation>
    </message>
    <message>
        <source>Line %0:s has sequence number %1:s where %2:s belongs.</source>
        <translation>第 %0:s 行的序号为 %1:s，应为 %2:s。</translation>
    </message>
    <message>
        <source>Item 0 appears more than once (line %0:s).</source>
        <translation>数据项 0 出现了不止一次（第 %0:s 行）。</translation>
    </message>
    <message>
        <source>The calibration item appears more than once (line %0:s).</source>
        <translation>校准数据项出现了不止一次（第 %0:s 行）。</translation>
    </message>
    <message>
        <source>The calibration item does not follow item 0.</source>
        <translation>校准数据项不在数据项 0 之后。</translation>
    </message>
    <message>
        <source>Item 0 is missing.</source>
        <translation>缺少数据项 0。</translation>
    </message>
    <message>
        <source>The calibration item is missing.</source>
        <translation>缺少校准数据项。</translation>
    </message>
    <message>
        <source>Item 0 holds %0:s bytes instead of 28 or 32.</source>
        <translation>数据项 0 有 %0:s 个字节，而不是 28 或 32 个。</translation>
    </message>
    <message>
        <source>Item 0 names calibration database version %0:s, which has no calibration item.</source>
        <translation>数据项 0 指定的校准数据库版本 %0:s 没有校准数据项。</translation>
    </message>
    <message>
        <source>The calibration item holds %0:s bytes instead of the %1:s of calibration database version %2:s.</source>
        <translation>校准数据项有 %0:s 个字节，而校准数据库版本 %2:s 应为 %1:s 个字节。</translation>
    </message>
    <message>
        <source>This calibration is for calibration database version %0:s; the radio has version %1:s. The radio has not been programmed.</source>
        <translation>此校准数据适用于校准数据库版本 %0:s；电台的版本为 %1:s。未对电台编程。</translation>
    </message>
    <message>
        <source>This calibration is for a band %0:s radio (%1:s); the radio is band %2:s (%3:s). The radio has not been programmed.</source>
        <translation>此校准数据适用于 %0:s 频段的电台（%1:s）；该电台为 %2:s 频段（%3:s）。未对电台编程。</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. Program it with the other radio&apos;s calibration?</source>
        <translation>此校准数据是为电台 %0:s 制作的；端口上的电台是 %1:s。是否用另一台电台的校准数据对其编程？</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. The radio has not been programmed.</source>
        <translation>此校准数据是为电台 %0:s 制作的；端口上的电台是 %1:s。未对电台编程。</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before was not saved. Program it again with its own calibration.</source>
        <translation>电台 %0:s 的编程（开始于 %1:s）未完成：电台中可能只有部分校准数据。其原先的校准数据未保存。请用它自己的校准数据重新编程。</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back, open that file, then Radio &gt; Program.</source>
        <translation>电台 %0:s 的编程（开始于 %1:s）未完成：电台中可能只有部分校准数据。其原先的校准数据保存在 %2:s 中。要恢复，请打开该文件，然后选择“电台 &gt; 编程”。</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back: kovcal program --port %3:s %2:s</source>
        <translation>电台 %0:s 的编程（开始于 %1:s）未完成：电台中可能只有部分校准数据。其原先的校准数据保存在 %2:s 中。要恢复：kovcal program --port %3:s %2:s</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%0:s is too large to be read: it holds more than %1:s.</source>
        <translation>%0:s 太大，无法读取：其内容超过 %1:s。</translation>
    </message>
    <message>
        <source>%0:s cannot be read: %1:s</source>
        <translation>无法读取 %0:s：%1:s</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a file.</source>
        <translation>%0:s 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%0:s is not a regular file.</source>
        <translation>%0:s 不是普通文件。</translation>
    </message>
    <message>
        <source>%0:s: a list may name further lists at most %1:s deep.</source>
        <translation>%0:s：列表嵌套引用其他列表最多 %1:s 层。</translation>
    </message>
    <message>
        <source>The working database %0:s is left as it is.</source>
        <translation>工作数据库 %0:s 保持原样，未作改动。</translation>
    </message>
    <message>
        <source>The database key set as %0:s (group [%1:s] of %2:s) is wrong: the calibration database shipped with the program does not open with it. Correct the setting, or remove it to use the program&apos;s own key.</source>
        <translation>%0:s 设置的数据库密钥（%2:s 中的 [%1:s] 组）有误：程序自带的校准数据库无法用它打开。请更正该设置，或将其删除以使用程序自身的密钥。</translation>
    </message>
    <message>
        <source>the table %0:s has no column %1:s</source>
        <translation>表 %0:s 缺少列 %1:s</translation>
    </message>
    <message>
        <source>the table %0:s has no columns %1:s</source>
        <translation>表 %0:s 缺少列 %1:s</translation>
    </message>
    <message>
        <source>the table %0:s is missing</source>
        <translation>缺少表 %0:s</translation>
    </message>
    <message>
        <source>the tables %0:s are missing</source>
        <translation>缺少表 %0:s</translation>
    </message>
    <message>
        <source>Decrease RF Signal Power By</source>
        <translation>射频信号功率降低</translation>
    </message>
    <message>
        <source>Autoset squelch found the threshold %0:s, outside the limits of %1:s to %2:s for this test deviation. The threshold stays at %3:s; check the RF signal power and try again.</source>
        <translation>自动设置静噪找到的门限为 %0:s，超出此测试频偏的限值 %1:s 至 %2:s。门限保持为 %3:s；请检查射频信号功率后重试。</translation>
    </message>
    <message>
        <source>The calibration file %0:s does not exist.</source>
        <translation>校准文件 %0:s 不存在。</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a calibration file.</source>
        <translation>%0:s 是文件夹，不是校准文件。</translation>
    </message>
    <message>
        <source>The calibration file %0:s cannot be read: %1:s</source>
        <translation>无法读取校准文件 %0:s：%1:s</translation>
    </message>
    <message>
        <source>The program starts on the default calibration.</source>
        <translation>程序将以默认校准启动。</translation>
    </message>
    <message>
        <source>Reading a radio will erase existing data in this application. Continue?</source>
        <translation>读取电台将清除本应用程序中的现有数据。是否继续？</translation>
    </message>
    <message>
        <source>Programming a radio will erase existing data in the radio. Continue?</source>
        <translation>对电台编程将清除电台中的现有数据。是否继续？</translation>
    </message>
    <message>
        <source>Changing the application&apos;s language will cause the default data to be loaded. Continue?</source>
        <translation>更改应用程序语言将加载默认数据。是否继续？</translation>
    </message>
    <message>
        <source>Note: %0:s dBm is a standard RSSI level; your locality may require a different level.</source>
        <translation>注意：%0:s dBm 是标准 RSSI 电平；您所在地区可能要求不同的电平。</translation>
    </message>
    <message>
        <source>Stop Calibrate All</source>
        <translation>停止全部校准</translation>
    </message>
    <message>
        <source>the radio&apos;s calibration database version %0:s has no room for it</source>
        <translation>电台的校准数据库版本 %0:s 不支持此项</translation>
    </message>
    <message>
        <source>the radio&apos;s band %0:s does not support it</source>
        <translation>电台的频段 %0:s 不支持此项</translation>
    </message>
    <message>
        <source>Calibrate All: step %0:s of %1:s, %2:s</source>
        <translation>全部校准：第 %0:s 步，共 %1:s 步，%2:s</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio was not read, so nothing was calibrated.</source>
        <translation>全部校准已停止：未能读取电台，因此没有进行任何校准。</translation>
    </message>
    <message>
        <source>Calibrate All was stopped: %0:s of %1:s procedures calibrated.</source>
        <translation>全部校准已被停止：%1:s 项程序中已校准 %0:s 项。</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio stopped answering. %0:s of %1:s procedures calibrated.</source>
        <translation>全部校准已停止：电台不再应答。%1:s 项程序中已校准 %0:s 项。</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing: every procedure was cancelled.</source>
        <translation>全部校准未校准任何项目：每项程序均已取消。</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing.</source>
        <translation>全部校准未校准任何项目。</translation>
    </message>
    <message>
        <source>Calibrate All is finished: %0:s of %1:s procedures calibrated.</source>
        <translation>全部校准已完成：%1:s 项程序中已校准 %0:s 项。</translation>
    </message>
    <message>
        <source>%0:s: calibrated</source>
        <translation>%0:s：已校准</translation>
    </message>
    <message>
        <source>%0:s: cancelled</source>
        <translation>%0:s：已取消</translation>
    </message>
    <message>
        <source>%0:s: not possible on this radio</source>
        <translation>%0:s：此电台无法进行</translation>
    </message>
    <message>
        <source>%0:s: failed</source>
        <translation>%0:s：失败</translation>
    </message>
    <message>
        <source>%0:s: skipped, %1:s</source>
        <translation>%0:s：已跳过，%1:s</translation>
    </message>
    <message>
        <source>%0:s: not run</source>
        <translation>%0:s：未进行</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Calibrate All: reading the radio</source>
        <translation>全部校准：正在读取电台</translation>
    </message>
    <message>
        <source>Calibrate All: next, step %0:s of %1:s, %2:s</source>
        <translation>全部校准：下一步，第 %0:s 步，共 %1:s 步，%2:s</translation>
    </message>
    <message>
        <source>Serial traces: %0:s</source>
        <translation>串口记录：%0:s</translation>
    </message>
    <message>
        <source>%0:s is not a web address (http or https) and is not opened. Correct it in Preferences.</source>
        <translation>%0:s 不是网址（http 或 https），不会打开。请在首选项中更正。</translation>
    </message>
    <message>
        <source>The file %0:s is no longer there. It has been taken off the list of recent files.</source>
        <translation>文件 %0:s 已不存在，已将其从最近使用的文件列表中移除。</translation>
    </message>
    <message>
        <source>Calibrate All stops when this procedure window closes.</source>
        <translation>关闭此程序窗口后，全部校准将停止。</translation>
    </message>
    <message>
        <source>Peak - 3</source>
        <translation>峰值 - 3</translation>
    </message>
    <message>
        <source>Enter the parameter of command %0:s.</source>
        <translation>请输入命令 %0:s 的参数。</translation>
    </message>
    <message>
        <source>The radio refused the test command %0:s: %1:s</source>
        <translation>电台拒绝了测试命令 %0:s：%1:s</translation>
    </message>
    <message>
        <source>The values in red lie outside the range this window accepts. Type a value in range before you select OK.</source>
        <translation>红色的值超出了本窗口接受的范围。请先输入范围内的值，再选择“确定”。</translation>
    </message>
    <message>
        <source>%0:s % gives the DSP level %1:s, which does not fit the radio (0 to 65535). Check the conversion table.</source>
        <translation>%0:s % 得到的 DSP 电平为 %1:s，超出电台可容纳的范围（0 至 65535）。请检查换算表。</translation>
    </message>
    <message>
        <source>The calibration loaded is not that of the radio on the port (serial number %0:s, %1:s). Read this radio first, so that the results go into its own calibration?</source>
        <translation>已载入的校准数据不属于端口上的电台（序列号 %0:s，%1:s）。是否先读取该电台，使结果存入它自己的校准数据？</translation>
    </message>
    <message>
        <source>The results could not be stored.</source>
        <translation>无法保存结果。</translation>
    </message>
    <message>
        <source>The radio may still be transmitting.</source>
        <translation>电台可能仍在发射。</translation>
    </message>
    <message>
        <source>%0:s holds no value: the slider starts at %1:s.</source>
        <translation>%0:s 没有值：滑块从 %1:s 开始。</translation>
    </message>
    <message>
        <source>The stored %0:s of %1:s lies outside the slider&apos;s range (%2:s to %3:s): %4:s is shown and used.</source>
        <translation>已存储的 %0:s 值 %1:s 超出滑块范围（%2:s 至 %3:s）：显示并使用 %4:s。</translation>
    </message>
    <message>
        <source>OK stores the results only when every step is done. Still to do: %0:s.</source>
        <translation>只有完成所有步骤后，“确定”才会保存结果。尚未完成：%0:s。</translation>
    </message>
    <message>
        <source>The deviation measured at %0:s MHz gives a balance of %1:s, which the radio cannot hold (0 to 255). Check the reading.</source>
        <translation>在 %0:s MHz 测得的频偏得到的平衡值为 %1:s，超出电台可容纳的范围（0 至 255）。请检查读数。</translation>
    </message>
    <message>
        <source>The PA bias is 0, so the current has not risen. Raise the PA Bias Adjustment slider until the current has risen by %0:s, then select OK.</source>
        <translation>PA 偏置为 0，电流没有上升。请调高 PA 偏置调整滑块，直到电流上升 %0:s，然后选择“确定”。</translation>
    </message>
    <message>
        <source>no power (setting 0)</source>
        <translation>无功率（设定值 0）</translation>
    </message>
    <message>
        <source>%0:s, setting %1:s</source>
        <translation>%0:s，设定值 %1:s</translation>
    </message>
    <message>
        <source>The Frequency Offset Adjustment of %0:s gives an offset of %1:s, which the radio cannot hold (0 to 255). Pull the carrier up from the TCXO coarse setting %2:s to the target frequency.</source>
        <translation>频率偏移调整值 %0:s 得到的偏移为 %1:s，超出电台可容纳的范围（0 至 255）。请从 TCXO 粗调设定值 %2:s 起将载波向上调到目标频率。</translation>
    </message>
    <message>
        <source>The stored volume of %0:s lies outside this radio&apos;s volume pot (0 to %1:s): %2:s is shown and used.</source>
        <translation>已存储的音量 %0:s 超出本电台音量电位器的范围（0 至 %1:s）：显示并使用 %2:s。</translation>
    </message>
    <message>
        <source>This bench has no instrument that reads this: adjust the setting by hand.</source>
        <translation>此测试台没有能读取该值的仪器：请手动调整设置。</translation>
    </message>
    <message>
        <source>The target cannot be reached: at %0:s, the end of the setting&apos;s range, the instrument reads %1:s against a target of %2:s. Check the radio and the bench.</source>
        <translation>无法达到目标：在设置范围的末端 %0:s，仪器读数为 %1:s，目标为 %2:s。请检查电台和测试台。</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be read.</source>
        <translation>无法读取测试台配置文件 %0:s。</translation>
    </message>
    <message>
        <source>The bench profile %0:s has settings outside an instrument&apos;s group: %1:s</source>
        <translation>测试台配置文件 %0:s 含有不属于任何仪器组的设置：%1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s names an unknown instrument [%1:s]; the instruments are %2:s.</source>
        <translation>测试台配置文件 %0:s 含有未知仪器 [%1:s]；可用的仪器为 %2:s。</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a time-out that is not a number of milliseconds: %2:s</source>
        <translation>测试台配置文件 %0:s 为%1:s设定的超时不是毫秒数：%2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a nominal voltage that is not a number of volts: %2:s</source>
        <translation>测试台配置文件 %0:s 为%1:s设定的标称电压不是伏特数：%2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know (its commands are %3:s).</source>
        <translation>测试台配置文件 %0:s 含有设置 %1:s，%2:s不认识该设置（其命令为 %3:s）。</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know.</source>
        <translation>测试台配置文件 %0:s 含有设置 %1:s，%2:s不认识该设置。</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s no address.</source>
        <translation>测试台配置文件 %0:s 未给出%1:s的地址。</translation>
    </message>
    <message>
        <source>The bench profile %0:s: %1:s</source>
        <translation>测试台配置文件 %0:s：%1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be written.</source>
        <translation>无法写入测试台配置文件 %0:s。</translation>
    </message>
    <message>
        <source>power meter</source>
        <translation>功率计</translation>
    </message>
    <message>
        <source>frequency counter</source>
        <translation>频率计</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>直流电源</translation>
    </message>
    <message>
        <source>signal generator</source>
        <translation>信号发生器</translation>
    </message>
    <message>
        <source>modulation analyser</source>
        <translation>调制分析仪</translation>
    </message>
    <message>
        <source>The address of the %0:s, &quot;%1:s&quot;, is not an instrument address (TCPIP::host::port::SOCKET, TCPIP::host::INSTR, ASRL/dev/ttyUSB0::INSTR or /dev/usbtmc0).</source>
        <translation>%0:s的地址“%1:s”不是仪器地址（TCPIP::主机::端口::SOCKET、TCPIP::主机::INSTR、ASRL/dev/ttyUSB0::INSTR 或 /dev/usbtmc0）。</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be reached or refused the connection.</source>
        <translation>位于 %1:s 的%0:s无法连接或拒绝了连接。</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be opened: %2:s</source>
        <translation>无法打开位于 %1:s 的%0:s：%2:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s did not answer &quot;%2:s&quot; within %3:s ms.</source>
        <translation>位于 %1:s 的%0:s在 %3:s 毫秒内未应答“%2:s”。</translation>
    </message>
    <message>
        <source>The connection to the %0:s at %1:s was lost at &quot;%2:s&quot;.</source>
        <translation>与位于 %1:s 的%0:s的连接在“%2:s”时断开。</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reported an error after &quot;%2:s&quot;: %3:s</source>
        <translation>位于 %1:s 的%0:s在“%2:s”之后报告了错误：%3:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reads over range for &quot;%2:s&quot;.</source>
        <translation>位于 %1:s 的%0:s对“%2:s”的读数超出量程。</translation>
    </message>
    <message>
        <source>The %0:s at %1:s answered &quot;%2:s&quot; with &quot;%3:s&quot;, which is not what was asked for.</source>
        <translation>位于 %1:s 的%0:s对“%2:s”的应答为“%3:s”，并非所要求的内容。</translation>
    </message>
</context>
</TS>
