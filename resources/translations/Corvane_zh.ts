<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Tour is in progress now. Are you sure you want to stop tour and start recording?</source>
        <translation>巡航正在进行。确定要停止巡航并开始录制吗？</translation>
    </message>
</context>
<context>
    <name>CACSMessagePopupWnd</name>
    <message>
        <source>Previous</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkCtrlWidget</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>播放音频</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Audio and Light</source>
        <translation>声光</translation>
    </message>
    <message>
        <source>IP Speaker</source>
        <translation>网络音箱</translation>
    </message>
    <message>
        <source>Linked Action</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Open All</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
</context>
<context>
    <name>CClientPluginManager</name>
    <message>
        <source>The program cannot start because %1 is lost. Please reinstall this program to solve the problem.</source>
        <translation>丢失 %1，程序无法启动。请重新安装以解决此问题。</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
</context>
<context>
    <name>CKivraCustomExtend</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>CLoginUI</name>
    <message>
        <source>Normal User</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <source>Domain User</source>
        <translation>域用户</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Click to refresh the verification code.</source>
        <translation>点击刷新验证码。</translation>
    </message>
    <message>
        <source>Get Again</source>
        <translation>重新获取</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>CA Certificate Authentication</source>
        <translation>CA 证书认证</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Failed to establish the service address link.</source>
        <translation>服务地址连接建立失败。</translation>
    </message>
    <message>
        <source>The current database is being enabled or the database is abnormal. Please wait a few minutes and then try to log in again. If you still cannot log in, please go to Halvor to repair the database.</source>
        <translation>数据库正在启动或出现异常，请等待几分钟后重新登录。若仍无法登录，请前往 Halvor 修复数据库。</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>修改密码失败</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <source>Face Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Pants</source>
        <translation>长裤</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Exited</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人</translation>
    </message>
    <message>
        <source>Motor Vehicle</source>
        <translation>机动车</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Non-motor Vehicle</source>
        <translation>非机动车</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Toddler</source>
        <translation>幼儿</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>儿童</translation>
    </message>
    <message>
        <source>Teenager</source>
        <translation>少年</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>青年</translation>
    </message>
    <message>
        <source>Middle-aged</source>
        <translation>中年</translation>
    </message>
    <message>
        <source>Elderly</source>
        <translation>老年</translation>
    </message>
    <message>
        <source>Glasses</source>
        <translation>眼镜</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>愤怒</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>悲伤</translation>
    </message>
    <message>
        <source>Disgusted</source>
        <translation>厌恶</translation>
    </message>
    <message>
        <source>Scared</source>
        <translation>害怕</translation>
    </message>
    <message>
        <source>Surprised</source>
        <translation>惊讶</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>平静</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>高兴</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>帽子</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>雨伞</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>打电话</translation>
    </message>
    <message>
        <source>Beard</source>
        <translation>胡须</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>裙子</translation>
    </message>
    <message>
        <source>Long Sleeve</source>
        <translation>长袖</translation>
    </message>
    <message>
        <source>Short Sleeve</source>
        <translation>短袖</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短裤</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>Three-wheeler</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Two-wheeler</source>
        <translation>二轮车</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>客车</translation>
    </message>
    <message>
        <source>Heavy Truck</source>
        <translation>重型货车</translation>
    </message>
    <message>
        <source>Medium Truck</source>
        <translation>中型货车</translation>
    </message>
    <message>
        <source>Light Truck</source>
        <translation>轻型货车</translation>
    </message>
    <message>
        <source>Sedan</source>
        <translation>轿车</translation>
    </message>
    <message>
        <source>Van</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Medium Bus</source>
        <translation>中型客车</translation>
    </message>
    <message>
        <source>People Inside</source>
        <translation>区域内人数</translation>
    </message>
    <message>
        <source>Number of People in Vehicle</source>
        <translation>车内人数</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Total Number of People</source>
        <translation>总人数</translation>
    </message>
    <message>
        <source>Number of People</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation>大型车</translation>
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation>小型车</translation>
    </message>
    <message>
        <source>Tops Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>下装颜色</translation>
    </message>
    <message>
        <source>Tops</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Bottom Clothes</source>
        <translation>下装</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Remote Recording</source>
        <translation>远程录像</translation>
    </message>
    <message>
        <source>%s: Vehicles = %d</source>
        <translation>%s：车辆数 = %d</translation>
    </message>
    <message>
        <source>Total Vehicles</source>
        <translation>车辆总数</translation>
    </message>
</context>
<context>
    <name>CVTCallByParkinglotDlg</name>
    <message>
        <source>Allowed to Pass</source>
        <translation>允许通行</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Verify to Pass</source>
        <translation>验证后通行</translation>
    </message>
    <message>
        <source>Incorrect Visit Start/End Time</source>
        <translation>访问起止时间不符</translation>
    </message>
    <message>
        <source>No Parking Spaces</source>
        <translation>无车位</translation>
    </message>
    <message>
        <source>No Available Parking Spaces</source>
        <translation>无可用车位</translation>
    </message>
    <message>
        <source>Parking Spaces in Use</source>
        <translation>车位已占用</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>Incorrect vehicle color.</source>
        <translation>车辆颜色不符。</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>Visitor Vehicle</source>
        <translation>访客车辆</translation>
    </message>
    <message>
        <source>Blocklist</source>
        <translation>禁止名单</translation>
    </message>
    <message>
        <source>Non-registered Vehicle</source>
        <translation>未登记车辆</translation>
    </message>
    <message>
        <source>%1 day(s)</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 hr(s)</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min(s)</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Open without Recording Plate Info</source>
        <translation>开闸不记录车牌信息</translation>
    </message>
    <message>
        <source>Open and Record Plate Info</source>
        <translation>开闸并记录车牌信息</translation>
    </message>
    <message>
        <source>Count Parking Spaces</source>
        <translation>计算车位</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Entrance Info</source>
        <translation>入场信息</translation>
    </message>
    <message>
        <source>Vehicle Attribute</source>
        <translation>车辆属性</translation>
    </message>
    <message>
        <source>Fuzzy Match</source>
        <translation>模糊匹配</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>车主姓名</translation>
    </message>
    <message>
        <source>Exit Info</source>
        <translation>出场信息</translation>
    </message>
    <message>
        <source>Parking Duration</source>
        <translation>停车时长</translation>
    </message>
</context>
<context>
    <name>Corvane::CACSMessagePopupWnd</name>
    <message>
        <source>Remote Verification</source>
        <translation>远程核验</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Failed to control door</source>
        <translation>控门失败</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Officer Card</source>
        <translation>军官证</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>学生证</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>RFC</source>
        <translation>RFC</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Corvane::CAIPrivacyCheckDlg</name>
    <message>
        <source>Please choose whether to enable Store Face Snapshot Records.</source>
        <translation>请选择是否启用“存储人脸抓拍记录”。</translation>
    </message>
    <message>
        <source>Store Face Snapshot Records</source>
        <translation>存储人脸抓拍记录</translation>
    </message>
    <message>
        <source>After it is enabled, the face snapshot records will be saved. Use this function ethically and securely in accordance with applicable laws. It is strictly prohibited to use it for any form of mass surveillance, human behavior distortion, discrimination, harm, detrimental or unfavourable treatment, or violation of the legal rights of relevant subjects. You’re fully liable for improper use. Do Not carry out secondary development on the existing product, the resulting functions shall have no connection with this product. Do not use this product in any situation that violates applicable laws. You shall be fully responsible for any consequences arising from the improper use of this product. To avoid unnecessary legal disputes, please operate with caution and strictly abide by relevant laws and regulations.</source>
        <translation>启用后将保存人脸抓拍记录。请依照适用法律，合乎道德且安全地使用本功能。严禁将其用于任何形式的大规模监控、扭曲人类行为、歧视、伤害、有害或不利对待，或侵犯相关主体的合法权利。因使用不当产生的责任由您全部承担。请勿对现有产品进行二次开发，由此产生的功能与本产品无关。请勿在任何违反适用法律的情形下使用本产品。因不当使用本产品而产生的一切后果由您全部承担。为避免不必要的法律纠纷，请谨慎操作并严格遵守相关法律法规。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Failed to update the privacy policy configuration</source>
        <translation>更新隐私政策配置失败</translation>
    </message>
</context>
<context>
    <name>Corvane::CAddSiteWidget</name>
    <message>
        <source>Normal User</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <source>Domain User</source>
        <translation>域用户</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>站点名称</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Click to refresh the verification code.</source>
        <translation>点击刷新验证码。</translation>
    </message>
    <message>
        <source>Get Again</source>
        <translation>重新获取</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>新站点</translation>
    </message>
    <message>
        <source>Port cannot be empty!</source>
        <translation>端口不能为空！</translation>
    </message>
    <message>
        <source>Username must not be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password must not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Site name must not be empty.</source>
        <translation>站点名称不能为空。</translation>
    </message>
    <message>
        <source>The site name already exists.</source>
        <translation>站点名称已存在。</translation>
    </message>
    <message>
        <source>Server address must not be empty.</source>
        <translation>服务器地址不能为空。</translation>
    </message>
    <message>
        <source>Failed to parse DNS.</source>
        <translation>域名解析失败。</translation>
    </message>
    <message>
        <source>Failed to add the site. It already exists.</source>
        <translation>添加站点失败，该站点已存在。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>The account has logged in.</source>
        <translation>该账号已登录。</translation>
    </message>
    <message>
        <source>Failed to log in.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>Failed to add the site. %1</source>
        <translation>添加站点失败。%1</translation>
    </message>
    <message>
        <source>The remote platform version must be the same as the local platform version.</source>
        <translation>远端平台版本必须与本地平台版本一致。</translation>
    </message>
    <message>
        <source>The user must be an administrator or super administrator</source>
        <translation>用户必须是管理员或超级管理员</translation>
    </message>
    <message>
        <source>Your account was not activated.</source>
        <translation>您的账号未激活。</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
</context>
<context>
    <name>Corvane::CAlarmInfoTableDlg</name>
    <message>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
</context>
<context>
    <name>Corvane::CAlarmLinkCtrlWidget</name>
    <message>
        <source>You do not have permission to perform this operation</source>
        <translation>您没有执行此操作的权限</translation>
    </message>
    <message>
        <source>Failed to get the audio list.</source>
        <translation>获取音频列表失败。</translation>
    </message>
    <message>
        <source>Client is broadcasting</source>
        <translation>客户端正在广播</translation>
    </message>
    <message>
        <source>Other device is using audio talk.</source>
        <translation>其他设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Failed to enable broadcast.</source>
        <translation>开启广播失败。</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>Abnormal voice talk.</source>
        <translation>语音对讲异常。</translation>
    </message>
    <message>
        <source>Started voice talk on %1</source>
        <translation>开启 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Stopped voice talk on %1</source>
        <translation>停止 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Started broadcasting on %1</source>
        <translation>开启 %1 的广播</translation>
    </message>
    <message>
        <source>Stopped broadcasting on %1</source>
        <translation>停止 %1 的广播</translation>
    </message>
    <message>
        <source>Failed to get linkage control.</source>
        <translation>获取联动控制失败。</translation>
    </message>
    <message>
        <source>The operation was successful, but failed on some channels.</source>
        <translation>操作成功，但部分通道失败。</translation>
    </message>
    <message>
        <source>Operation Failed for Some Channels</source>
        <translation>部分通道操作失败</translation>
    </message>
    <message>
        <source>Failed to set the volume.</source>
        <translation>设置音量失败。</translation>
    </message>
</context>
<context>
    <name>CAlarmVolumeCtrlDlg</name>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>Corvane::CAnswerFields</name>
    <message>
        <source>Please enter the answer.</source>
        <translation>请输入答案。</translation>
    </message>
    <message>
        <source>You have made too many attempts to answer your security questions. Please try again in %1 s.</source>
        <translation>密保问题尝试次数过多，请在 %1 秒后重试。</translation>
    </message>
</context>
<context>
    <name>Corvane::CAutoLogoutClient</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>You have not performed any operations for a long time. You will be automatically logged out in %1 seconds and all the tasks on the client will be suspended.</source>
        <translation>您长时间未操作，将在 %1 秒后自动注销，客户端上的所有任务都将暂停。</translation>
    </message>
</context>
<context>
    <name>Corvane::CCenterContainer</name>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>User permissions have been changed. No permission to use the current function.</source>
        <translation>用户权限已变更，无权使用当前功能。</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Downloading recording... Are you sure you want to exit the client?</source>
        <translation>正在下载录像，确定要退出客户端吗？</translation>
    </message>
    <message>
        <source>File download is in progress. Are you sure you want to exit the system?</source>
        <translation>正在下载文件，确定要退出系统吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system now?</source>
        <translation>确定要立即退出系统吗？</translation>
    </message>
    <message>
        <source>The parking fee collection shift has not yet been handed over. Would you like to hand it over now?</source>
        <translation>停车收费班次尚未交接，是否立即交接？</translation>
    </message>
    <message>
        <source>Successfully restored. The service and client will restart.</source>
        <translation>恢复成功，服务和客户端将重启。</translation>
    </message>
    <message>
        <source>Failed to get menu.</source>
        <translation>获取菜单失败。</translation>
    </message>
    <message>
        <source>Failed to get device data.</source>
        <translation>获取设备数据失败。</translation>
    </message>
    <message>
        <source>The central server has insufficient space. It can only start services related to videos. Some of the functions on the client are unavailable. We recommend you expand the performance capacity of the central server.</source>
        <translation>中心服务器空间不足，只能启动视频相关服务，客户端部分功能不可用。建议扩充中心服务器的性能容量。</translation>
    </message>
    <message>
        <source>The total memory capacity of server %1 is below 16 GB, which might result in system instability. Please promptly increase the memory capacity of the server or replace it with a more suitable one.</source>
        <translation>服务器 %1 的总内存低于 16 GB，可能导致系统不稳定。请尽快增加内存或更换更合适的服务器。</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>Failed to get the privacy policy configuration</source>
        <translation>获取隐私政策配置失败</translation>
    </message>
    <message>
        <source>Store Face Snapshot Records was not configured. If you want to use this function, please contact the administrator to configure it in System Parameters and Privacy Policy and then log in to the platform again.</source>
        <translation>尚未配置“存储人脸抓拍记录”。如需使用此功能，请联系管理员在“系统参数 &gt; 隐私政策”中配置，然后重新登录平台。</translation>
    </message>
    <message>
        <source>The login IP address was changed. The last login IP address was %1. Your account might be at risk.</source>
        <translation>登录 IP 地址已变化，上次登录的 IP 地址为 %1。您的账号可能存在风险。</translation>
    </message>
    <message>
        <source>Your account password will expire in %1 days. Please change it as soon as possible.</source>
        <translation>您的账号密码将在 %1 天后过期，请尽快修改。</translation>
    </message>
    <message>
        <source>Server is offline.</source>
        <translation>服务器已离线。</translation>
    </message>
    <message>
        <source>Reconnecting to server.</source>
        <translation>正在重新连接服务器。</translation>
    </message>
    <message>
        <source>Client and server versions do not match.</source>
        <translation>客户端与服务器版本不匹配。</translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation>用户已被删除。</translation>
    </message>
    <message>
        <source>User is locked.</source>
        <translation>用户已被锁定。</translation>
    </message>
    <message>
        <source>The password was reset</source>
        <translation>密码已被重置</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Entered the user expiration period.</source>
        <translation>用户已过有效期。</translation>
    </message>
    <message>
        <source>User permissions have been changed.</source>
        <translation>用户权限已变更。</translation>
    </message>
    <message>
        <source>Invalid user.</source>
        <translation>无效的用户。</translation>
    </message>
    <message>
        <source>Incorrect user password.</source>
        <translation>用户密码错误。</translation>
    </message>
    <message>
        <source>User information changed.</source>
        <translation>用户信息已变更。</translation>
    </message>
    <message>
        <source>Successfully imported the local configuration.</source>
        <translation>本地配置导入成功。</translation>
    </message>
    <message>
        <source>The local configuration information was changed by the administrator.</source>
        <translation>本地配置信息已被管理员修改。</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>密码已修改。</translation>
    </message>
    <message>
        <source>Reached the limit for the number of modules that can be in the Monitoring Center. Please disable some of the modules.</source>
        <translation>监控中心的模块数量已达上限，请关闭部分模块。</translation>
    </message>
    <message>
        <source>Independent database reconnect.</source>
        <translation>独立数据库已重连。</translation>
    </message>
    <message>
        <source>Failed to connect to the independent database.</source>
        <translation>连接独立数据库失败。</translation>
    </message>
    <message>
        <source>Incorrect username or password of the independent database.</source>
        <translation>独立数据库的用户名或密码错误。</translation>
    </message>
    <message>
        <source>Independent database error</source>
        <translation>独立数据库异常</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>One or more tables corrupted in the database. They will affect the %1 function.</source>
        <translation>数据库中有一个或多个表损坏，将影响 %1 功能。</translation>
    </message>
    <message>
        <source>Image storage was not configured for the current system. Please configure it immediately in Storage.</source>
        <translation>当前系统未配置图片存储，请立即在“存储”中配置。</translation>
    </message>
    <message>
        <source>User permissions have been changed. You need to restart the client to get the latest information.</source>
        <translation>用户权限已变更，需要重启客户端以获取最新信息。</translation>
    </message>
    <message>
        <source>The configuration can only take effect after the client restarts. Are you sure you want to save?</source>
        <translation>该配置需重启客户端后才能生效，确定要保存吗？</translation>
    </message>
    <message>
        <source>Group Talk</source>
        <translation>群组对讲</translation>
    </message>
    <message>
        <source>IP Speaker</source>
        <translation>网络音箱</translation>
    </message>
    <message>
        <source>Permission for multi-client login is not enabled. If you redirect to the plug-in, you will be logged out from the client. Continue?</source>
        <translation>未启用多端登录权限，跳转到插件后将从客户端注销。是否继续？</translation>
    </message>
    <message>
        <source>Unable to log in to the plug-in. It has not been initialized. Please try again later.</source>
        <translation>插件尚未初始化，无法登录，请稍后重试。</translation>
    </message>
    <message>
        <source>You are currently uploading a file. If you close the file, the upload will fail. Continue?</source>
        <translation>正在上传文件，关闭将导致上传失败。是否继续？</translation>
    </message>
    <message>
        <source>Distributed Server: %1</source>
        <translation>分布式服务器：%1</translation>
    </message>
    <message>
        <source>Central Server: %1</source>
        <translation>中心服务器：%1</translation>
    </message>
    <message>
        <source>There is too much historical data and the disk space is insufficient. Please contact technical support.</source>
        <translation>历史数据过多，磁盘空间不足，请联系技术支持。</translation>
    </message>
    <message>
        <source>Server CPU (%1%) usage is too high. Please close unnecessary background processes.</source>
        <translation>服务器 CPU 使用率（%1%）过高，请关闭不必要的后台进程。</translation>
    </message>
    <message>
        <source>Server memory (%1%) usage is too high. Please close unnecessary background processes.</source>
        <translation>服务器内存使用率（%1%）过高，请关闭不必要的后台进程。</translation>
    </message>
    <message>
        <source>The I/O of the installation disk for the server with IP %1 exceeded %3 for %2 hours. Please check the health status of the disk.</source>
        <translation>IP 为 %1 的服务器安装盘 I/O 已持续 %2 小时超过 %3，请检查磁盘健康状况。</translation>
    </message>
    <message>
        <source>Distributed Server %1</source>
        <translation>分布式服务器 %1</translation>
    </message>
    <message>
        <source>Central Server %1</source>
        <translation>中心服务器 %1</translation>
    </message>
    <message>
        <source>Local loopback adapter has been installed on %1. Please uninstall it.</source>
        <translation>%1 上安装了本地环回适配器，请将其卸载。</translation>
    </message>
    <message>
        <source>Read/write of disk %2 on server %1 is abnormal.</source>
        <translation>服务器 %1 的磁盘 %2 读写异常。</translation>
    </message>
    <message>
        <source>Disk %2 on server %1 is abnormal.</source>
        <translation>服务器 %1 的磁盘 %2 异常。</translation>
    </message>
    <message>
        <source>The fault of disk %2 on server %1 was resolved.</source>
        <translation>服务器 %1 的磁盘 %2 故障已排除。</translation>
    </message>
    <message>
        <source>The DST of server %1 operating system is not enabled. Please enable it.</source>
        <translation>服务器 %1 的操作系统未启用夏令时，请启用。</translation>
    </message>
    <message>
        <source>The DST rule of the platform corresponding to server %1 and that of the operating system do not match. It might be necessary to update the DST rule of the operating system or contact technical support to update the platform&apos;s DST rule.</source>
        <translation>服务器 %1 对应平台的夏令时规则与操作系统不一致。可能需要更新操作系统的夏令时规则，或联系技术支持更新平台的夏令时规则。</translation>
    </message>
    <message>
        <source>Initializing the %1 plug-in of IP address %2. It will take about 1 minute. To ensure that the service is running stably, please do not restart or stop the central platform service during initialization.</source>
        <translation>正在初始化 IP 地址为 %2 的 %1 插件，约需 1 分钟。为保证服务稳定运行，初始化期间请勿重启或停止中心平台服务。</translation>
    </message>
    <message>
        <source>Finished initializing the %1 plug-in of IP address %2.</source>
        <translation>IP 地址为 %2 的 %1 插件已初始化完成。</translation>
    </message>
    <message>
        <source>The distributed server with IP %1 is online.</source>
        <translation>IP 为 %1 的分布式服务器已上线。</translation>
    </message>
    <message>
        <source>The distributed server with IP %1 is offline. Please process it as soon as possible.</source>
        <translation>IP 为 %1 的分布式服务器已离线，请尽快处理。</translation>
    </message>
    <message>
        <source>The inspection results of inspection task %1 on %2 need to be reviewed and processed within 5 minutes.</source>
        <translation>巡检任务 %1 在 %2 的巡检结果需在 5 分钟内复核处理。</translation>
    </message>
    <message>
        <source>Time: %1. A switchover was performed on the hot standby. The IP of the active server is %2 now.</source>
        <translation>时间：%1。已进行热备切换，当前主服务器的 IP 为 %2。</translation>
    </message>
    <message>
        <source>Failed to subscribe to global event for device %1. The access rules for global anti-passback and interlock cannot be used. Please check the network. Global event can only be subscribed to by 1 platform.</source>
        <translation>订阅设备 %1 的全局事件失败，全局反潜回和互锁规则将无法使用，请检查网络。全局事件只能由 1 个平台订阅。</translation>
    </message>
    <message>
        <source>%1 visitors are on site.</source>
        <translation>有 %1 位访客在场。</translation>
    </message>
    <message>
        <source>The cloud storage node %1 is offline.</source>
        <translation>云存储节点 %1 已离线。</translation>
    </message>
    <message>
        <source>The status of the cloud storage metadata is abnormal.</source>
        <translation>云存储元数据状态异常。</translation>
    </message>
    <message>
        <source>The cloud storage system reached the memory limit.</source>
        <translation>云存储系统内存已达上限。</translation>
    </message>
    <message>
        <source>Reached the limit of %1 for the number of users that the cloud storage system can accommodate.</source>
        <translation>云存储系统的用户数已达上限 %1。</translation>
    </message>
    <message>
        <source>Reaching the limit for the number of files that can be stored in cloud storage.</source>
        <translation>云存储的文件数量即将达到上限。</translation>
    </message>
    <message>
        <source>The write traffic in cloud storage is abnormal.</source>
        <translation>云存储写入流量异常。</translation>
    </message>
    <message>
        <source>Device deleted</source>
        <translation>设备已删除</translation>
    </message>
    <message>
        <source>Deleted the device: Device %1 was automatically deleted by the system. It cannot be added to the platform from the area or country you are in.</source>
        <translation>设备已删除：设备 %1 已被系统自动删除，您所在的国家或地区无法将其添加到平台。</translation>
    </message>
    <message>
        <source>Deleted device: Device %1 was automatically deleted by the system. It does not support being added to the platform.</source>
        <translation>设备已删除：设备 %1 已被系统自动删除，该设备不支持添加到平台。</translation>
    </message>
    <message>
        <source>Server status has changed.</source>
        <translation>服务器状态已变化。</translation>
    </message>
    <message>
        <source>The incident processing mode was changed.</source>
        <translation>事件处理模式已变更。</translation>
    </message>
    <message>
        <source>The visitor appointment is pending approval.</source>
        <translation>有访客预约待审批。</translation>
    </message>
    <message>
        <source>The cloud database is running out of space. Increase its capacity to keep saving data.</source>
        <translation>云数据库空间即将用尽，请扩容以继续保存数据。</translation>
    </message>
    <message>
        <source>Server %1: Disk %2 is behaving abnormally. It might cause the system to become unstable. Please contact the manufacturer.</source>
        <translation>服务器 %1：磁盘 %2 异常，可能导致系统不稳定，请联系厂商。</translation>
    </message>
    <message>
        <source>Server %1: Local storage disk %2 is behaving abnormally. It might cause abnormalities to appear in data storage. Please replace the disk as soon as possible.</source>
        <translation>服务器 %1：本地存储盘 %2 异常，可能导致数据存储异常，请尽快更换磁盘。</translation>
    </message>
    <message>
        <source>The mail server is disconnected. System emails cannot be sent. Please contact the system administrator.</source>
        <translation>邮件服务器已断开，无法发送系统邮件，请联系系统管理员。</translation>
    </message>
    <message>
        <source>Failed to perform auto-backup for the FTP server</source>
        <translation>FTP 服务器自动备份失败</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation>服务器名称：</translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation>服务器 IP：</translation>
    </message>
    <message>
        <source>No image disk was set for the server. Please go to Storage and configure one as soon as possible. Click Details to display the server list.</source>
        <translation>服务器未设置图片盘，请尽快前往“存储”进行配置。点击“详情”查看服务器列表。</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>服务器列表</translation>
    </message>
    <message>
        <source>Unregistered Plug-in Details</source>
        <translation>未注册插件详情</translation>
    </message>
    <message>
        <source>The plug-in was not registered. Please make sure the version of the plug-in matches the service.</source>
        <translation>插件未注册，请确认插件版本与服务匹配。</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>Corvane::CConfigCenterCard</name>
    <message>
        <source>Basic Config</source>
        <translation>基础配置</translation>
    </message>
    <message>
        <source>App Config</source>
        <translation>应用配置</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
</context>
<context>
    <name>Corvane::CContactBasicInfo</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>邮箱地址</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Successfully copied.</source>
        <translation>复制成功。</translation>
    </message>
</context>
<context>
    <name>Corvane::CContactInfoWidget</name>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Device Owner</source>
        <translation>设备负责人</translation>
    </message>
</context>
<context>
    <name>Corvane::CDeviceContactDlg</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
</context>
<context>
    <name>Corvane::CDownloadPicManager</name>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Image (*.bmp)</source>
        <translation>图片 (*.bmp)</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
</context>
<context>
    <name>Corvane::CExitMessageBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The client will restart in %1 sec.</source>
        <translation>客户端将在 %1 秒后重启。</translation>
    </message>
</context>
<context>
    <name>Corvane::CForgotPasswordWidget</name>
    <message>
        <source>Username must not exceed %1 characters.</source>
        <translation>用户名不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Enter Account</source>
        <translation>输入账号</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <source>Verification Mode</source>
        <translation>验证方式</translation>
    </message>
    <message>
        <source>Security Question</source>
        <translation>密保问题</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>The user does not exist, or is not currently bound to an email, or has not configured their email server. For details, please contact the administrator.</source>
        <translation>用户不存在、未绑定邮箱或未配置邮件服务器，详情请联系管理员。</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>邮箱地址</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Successfully reset the password.</source>
        <translation>密码重置成功。</translation>
    </message>
    <message>
        <source>You can log in with the new password now.</source>
        <translation>现在可以使用新密码登录。</translation>
    </message>
    <message>
        <source>Log In Now</source>
        <translation>立即登录</translation>
    </message>
    <message>
        <source>Username must not be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>Incorrect verification code.</source>
        <translation>验证码错误。</translation>
    </message>
    <message>
        <source>Incorrect verification code: Verification code not send.</source>
        <translation>验证码错误：尚未发送验证码。</translation>
    </message>
    <message>
        <source>Please enter new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>The system user was not initialized. Please initialize first.</source>
        <translation>系统用户尚未初始化，请先初始化。</translation>
    </message>
    <message>
        <source>Failed to send the code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>验证码错误</translation>
    </message>
    <message>
        <source>The answers to security questions are incorrect</source>
        <translation>密保问题答案错误</translation>
    </message>
    <message>
        <source>Incorrect answer. %1 attempts left before the account locks for %2 minutes.</source>
        <translation>答案错误。还可尝试 %1 次，之后账号将锁定 %2 分钟。</translation>
    </message>
</context>
<context>
    <name>Corvane::CHomeLoginInfo</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>Corvane::CHomePage</name>
    <message>
        <source>Quick Commands</source>
        <translation>快捷指令</translation>
    </message>
    <message>
        <source>IP Speaker</source>
        <translation>网络音箱</translation>
    </message>
    <message>
        <source>Group Talk</source>
        <translation>群组对讲</translation>
    </message>
    <message>
        <source>API Debugging Tool</source>
        <translation>API 调试工具</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Task Center</source>
        <translation>任务中心</translation>
    </message>
    <message>
        <source>Local Images</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地设置</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>Corvane::CImportDlg</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Select Certificate</source>
        <translation>选择证书</translation>
    </message>
</context>
<context>
    <name>Corvane::CInitializationServiceUI</name>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Please set the password for the system administrator first. The administrator has all the system permissions.</source>
        <translation>请先为系统管理员设置密码。管理员拥有系统的全部权限。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Password Security Setup</source>
        <translation>密保设置</translation>
    </message>
    <message>
        <source>If you need to change your password, security questions will help the system verify your identity.</source>
        <translation>需要修改密码时，密保问题可帮助系统验证您的身份。</translation>
    </message>
    <message>
        <source>Security Email</source>
        <translation>密保邮箱</translation>
    </message>
    <message>
        <source>If you want to use the email for password reset, you can set the email server in System Parameters after you log in. If you do not want to configure it, you can just click OK.</source>
        <translation>如需通过邮箱重置密码，可在登录后于“系统参数”中设置邮件服务器。如不需要，直接点击“确定”即可。</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>邮箱地址</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>The email address must not exceed %1 characters.</source>
        <translation>邮箱地址不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Special characters &lt;, &gt; or spaces are not allowed.</source>
        <translation>不允许使用特殊字符 &lt;、&gt; 或空格。</translation>
    </message>
    <message>
        <source>Incorrect email format. The email must be in this format: %1.</source>
        <translation>邮箱格式错误，正确格式为：%1。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Failed to get security questions</source>
        <translation>获取密保问题失败</translation>
    </message>
    <message>
        <source>Initialization failed</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Operation timed out.</source>
        <translation>操作超时。</translation>
    </message>
</context>
<context>
    <name>Corvane::CInputNewPasswdDlg</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Please enter old password.</source>
        <translation>请输入旧密码。</translation>
    </message>
    <message>
        <source>Password verification failed</source>
        <translation>密码验证失败</translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>You have entered wrong password too many times.</source>
        <translation>密码错误次数过多。</translation>
    </message>
    <message>
        <source>The client will be locked for %1 sec.</source>
        <translation>客户端将锁定 %1 秒。</translation>
    </message>
</context>
<context>
    <name>Corvane::CKivraCustomExtend</name>
    <message>
        <source>Object Type</source>
        <translation>目标类型</translation>
    </message>
    <message>
        <source>Target Attribute</source>
        <translation>目标属性</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Target Status</source>
        <translation>目标状态</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>占比</translation>
    </message>
</context>
<context>
    <name>Corvane::CLockDlg</name>
    <message>
        <source>Click to Unlock Client</source>
        <translation>点击解锁客户端</translation>
    </message>
</context>
<context>
    <name>Corvane::CLoginUI</name>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Domain User</source>
        <translation>域用户</translation>
    </message>
    <message>
        <source>Server address must not be empty.</source>
        <translation>服务器地址不能为空。</translation>
    </message>
    <message>
        <source>Port number must not be empty.</source>
        <translation>端口号不能为空。</translation>
    </message>
    <message>
        <source>Username must not be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password must not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>Failed to establish the service address link.</source>
        <translation>服务地址连接建立失败。</translation>
    </message>
    <message>
        <source>Failed to parse DNS.</source>
        <translation>域名解析失败。</translation>
    </message>
    <message>
        <source>Unable to log in. The certificate was not installed. You can upload the certificate first and then log in.</source>
        <translation>未安装证书，无法登录。请先上传证书再登录。</translation>
    </message>
    <message>
        <source>Establishing the connection...</source>
        <translation>正在建立连接…</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Client version does not match. Please reinstall.</source>
        <translation>客户端版本不匹配，请重新安装。</translation>
    </message>
    <message>
        <source>After the update is complete, please go to the configuration page to restore the data, otherwise you cannot log in to the client.</source>
        <translation>更新完成后请前往配置页面恢复数据，否则无法登录客户端。</translation>
    </message>
    <message>
        <source>Client &amp; server versions don&apos;t match. Please reinstall if any exception occurs.</source>
        <translation>客户端与服务器版本不匹配，如出现异常请重新安装。</translation>
    </message>
    <message>
        <source>The client fix pack does not match the platform version. Are you sure you want to log in?</source>
        <translation>客户端补丁包与平台版本不匹配，确定要登录吗？</translation>
    </message>
    <message>
        <source>Login failed: Server type does not match.</source>
        <translation>登录失败：服务器类型不匹配。</translation>
    </message>
    <message>
        <source>Unable to log in. Failed to verify the certificate. You can upload the certificate first and then log in.</source>
        <translation>证书验证失败，无法登录。请先上传证书再登录。</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Cancel Login</source>
        <translation>取消登录</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Continue to Log in</source>
        <translation>继续登录</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Upload Certificate</source>
        <translation>上传证书</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to obtain the client configuration file. Please log in to the client again to obtain it.</source>
        <translation>获取客户端配置文件失败，请重新登录客户端获取。</translation>
    </message>
    <message>
        <source>The current client version is low. Please go to the official website to download the latest version.</source>
        <translation>当前客户端版本较低，请前往官网下载最新版本。</translation>
    </message>
    <message>
        <source>The client and platform versions do not match. Please update the client.</source>
        <translation>客户端与平台版本不匹配，请更新客户端。</translation>
    </message>
    <message>
        <source>A new client fix pack is available. Would you like to install it?</source>
        <translation>有新的客户端补丁包，是否安装？</translation>
    </message>
    <message>
        <source>The msi client does not support overwrite installation. Please uninstall the client first and reinstall the new one.</source>
        <translation>msi 客户端不支持覆盖安装，请先卸载再安装新版本。</translation>
    </message>
</context>
<context>
    <name>Corvane::CMainContainer</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Failed to start the updater.</source>
        <translation>启动更新程序失败。</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Are you sure you want to log out now?</source>
        <translation>确定要立即注销吗？</translation>
    </message>
    <message>
        <source>Restoring... Please wait.</source>
        <translation>正在恢复，请稍候…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>The current site information has been updated. Please log in again to perform site operations.</source>
        <translation>当前站点信息已更新，请重新登录后再进行站点操作。</translation>
    </message>
    <message>
        <source>We recommend that the user linked to the added site disable two-factor authentication. If two-factor authentication for the user linked to the added site is enabled, every time the user of the current site tries to log in, they need to re-verify the user linked to the added site.</source>
        <translation>建议所添加站点的关联用户关闭双因素认证。若该用户启用了双因素认证，当前站点的用户每次登录时都需要重新验证该用户。</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The site being added cannot be a subsite of the current site.</source>
        <translation>要添加的站点不能是当前站点的下级站点。</translation>
    </message>
    <message>
        <source>The encryption methods must be the same for the sites.</source>
        <translation>各站点的加密方式必须一致。</translation>
    </message>
</context>
<context>
    <name>Corvane::CMainFormWidget</name>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>客户端已在运行。</translation>
    </message>
    <message>
        <source>Please go to Windows Settings &gt; System &gt; Display to set the resolution above 1280 x 800 and the zoom ratio below 150%, otherwise the interface for the client cannot be displayed properly.</source>
        <translation>请在系统的显示设置中将分辨率设为 %1 x %2 以上、缩放比例设为 150% 以下，否则客户端界面无法正常显示。</translation>
    </message>
</context>
<context>
    <name>Corvane::CMenuRightDlg</name>
    <message>
        <source>Close Now</source>
        <translation>立即关闭</translation>
    </message>
    <message>
        <source>Log out Now</source>
        <translation>立即注销</translation>
    </message>
    <message>
        <source>This page will be closed in %1 sec.</source>
        <translation>此页面将在 %1 秒后关闭。</translation>
    </message>
    <message>
        <source>You will be logged out in %1 sec.</source>
        <translation>将在 %1 秒后注销。</translation>
    </message>
</context>
<context>
    <name>Corvane::CMessageNotifyDlg</name>
    <message>
        <source>After the update, GMT time will automatically be switched to UTC time. Go to the Config page to check whether the UTC time is correct.</source>
        <translation>更新后 GMT 时间将自动切换为 UTC 时间，请前往配置页面检查 UTC 时间是否正确。</translation>
    </message>
</context>
<context>
    <name>Corvane::CNavBar</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
</context>
<context>
    <name>Corvane::CNavigationControl</name>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
</context>
<context>
    <name>Corvane::CNavigationStretch</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>Corvane::CNewPasswordFields</name>
    <message>
        <source>Please enter confirm password.</source>
        <translation>请输入确认密码。</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>Corvane::CQuestionChooser</name>
    <message>
        <source>Please enter the answer.</source>
        <translation>请输入答案。</translation>
    </message>
    <message>
        <source>Special characters &lt; or &gt; are not allowed.</source>
        <translation>不允许使用特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>For the answer to the security question, the same character must not appear 3 times or more in a row, such as Aaa or 111.</source>
        <translation>密保答案中同一字符不能连续出现 3 次及以上，如 Aaa 或 111。</translation>
    </message>
    <message>
        <source>Please enter the answer to the security question. It must contain 3 or more characters.</source>
        <translation>请输入密保答案，至少 3 个字符。</translation>
    </message>
    <message>
        <source>The answer to the security question must not contain more than 3 consecutive characters such as abc, ABC or 123.</source>
        <translation>密保答案不能包含 3 个以上的连续字符，如 abc、ABC 或 123。</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>问题 1</translation>
    </message>
    <message>
        <source>Question 2</source>
        <translation>问题 2</translation>
    </message>
    <message>
        <source>Question 3</source>
        <translation>问题 3</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>You cannot set the same answer to more than one security questions.</source>
        <translation>不同的密保问题不能设置相同的答案。</translation>
    </message>
</context>
<context>
    <name>Corvane::CResendCountdown</name>
    <message>
        <source>Send Verification Code</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <source>Resend(%1s)</source>
        <translation>重新发送（%1 秒）</translation>
    </message>
</context>
<context>
    <name>Corvane::CResetPasswordWidget</name>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Log in Again</source>
        <translation>重新登录</translation>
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
        <source>Please enter new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Successfully changed password.</source>
        <translation>密码修改成功。</translation>
    </message>
</context>
<context>
    <name>Corvane::CRestoreDlg</name>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Failed to restore.</source>
        <translation>恢复失败。</translation>
    </message>
</context>
<context>
    <name>Corvane::CServerAddrComboxDelegate</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Corvane::CServerAddressModel</name>
    <message>
        <source>Previously Used Servers</source>
        <translation>曾用服务器</translation>
    </message>
    <message>
        <source>Auto Discovered Servers</source>
        <translation>自动发现的服务器</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>无服务器</translation>
    </message>
</context>
<context>
    <name>Corvane::CServerOffline</name>
    <message>
        <source>The connection of the service is abnormal. Please log in again to connect.</source>
        <translation>服务连接异常，请重新登录。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Corvane::CSiteControl</name>
    <message>
        <source>Added Site:%1(%2)</source>
        <translation>添加站点：%1（%2）</translation>
    </message>
    <message>
        <source>Modified site %1 (%2)</source>
        <translation>修改站点 %1（%2）</translation>
    </message>
    <message>
        <source>Deleted Site:%1(%2)</source>
        <translation>删除站点：%1（%2）</translation>
    </message>
    <message>
        <source>%1 (%2) offline</source>
        <translation>%1（%2）离线</translation>
    </message>
    <message>
        <source>Client and server versions do not match.</source>
        <translation>客户端与服务器版本不匹配。</translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation>用户已被删除。</translation>
    </message>
    <message>
        <source>User is locked.</source>
        <translation>用户已被锁定。</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>密码已修改。</translation>
    </message>
    <message>
        <source>The password was reset</source>
        <translation>密码已被重置</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Login failed. Up to 200 users can log in to the client at the same time.</source>
        <translation>登录失败，最多允许 200 个用户同时登录客户端。</translation>
    </message>
    <message>
        <source>Login failed. Up to 10 users can log in to the client at the same time.</source>
        <translation>登录失败，最多允许 10 个用户同时登录客户端。</translation>
    </message>
    <message>
        <source>Invalid user.</source>
        <translation>无效的用户。</translation>
    </message>
    <message>
        <source>Incorrect user password.</source>
        <translation>用户密码错误。</translation>
    </message>
    <message>
        <source>User information changed.</source>
        <translation>用户信息已变更。</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <translation>%1 已离线。</translation>
    </message>
    <message>
        <source>The permission for site %1 was changed. The service will be automatically reconnected later.</source>
        <translation>站点 %1 的权限已变更，稍后将自动重连服务。</translation>
    </message>
    <message>
        <source>%1 is offline:%2</source>
        <translation>%1 已离线：%2</translation>
    </message>
</context>
<context>
    <name>CSiteItemWidget</name>
    <message>
        <source>Reconnect</source>
        <translation>重连</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>Corvane::CSiteListWidget</name>
    <message>
        <source>Failed to log in to %1</source>
        <translation>登录 %1 失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The remote platform version must be the same as the local platform version.</source>
        <translation>远端平台版本必须与本地平台版本一致。</translation>
    </message>
    <message>
        <source>Two-Factor Authentication is enabled for the added site, so it cannot come online automatically. Please click the reconnect button.</source>
        <translation>所添加的站点启用了双因素认证，无法自动上线，请点击重连按钮。</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>添加站点</translation>
    </message>
    <message>
        <source>Current Site</source>
        <translation>当前站点</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>站点</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it?</source>
        <translation>确定要移除吗？</translation>
    </message>
</context>
<context>
    <name>Corvane::CSystemStatusWidget</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>Corvane::CToolBar</name>
    <message>
        <source>Notification Center</source>
        <translation>通知中心</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>下载文件</translation>
    </message>
    <message>
        <source>Multi-site</source>
        <translation>多站点</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>Lock Client</source>
        <translation>锁定客户端</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>Corvane::CVersionDlg</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>New client fix pack is available</source>
        <translation>有新的客户端补丁包</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Fix Pack Version</source>
        <translation>补丁包版本</translation>
    </message>
    <message>
        <source>Server Version</source>
        <translation>服务器版本</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>客户端版本</translation>
    </message>
    <message>
        <source>Security Baseline Version</source>
        <translation>安全基线版本</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>Open Source Software Notice</source>
        <translation>开源软件声明</translation>
    </message>
    <message>
        <source>Personal Information Processing Statement</source>
        <translation>个人信息处理声明</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Would you like to install the new client fix pack?</source>
        <translation>是否安装新的客户端补丁包？</translation>
    </message>
</context>
<context>
    <name>Corvane::CVideoIntercomBusiness</name>
    <message>
        <source>Failed to get call invitation information</source>
        <translation>获取呼叫邀请信息失败</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Another device is in audio talk. Call request was declined.</source>
        <translation>其他设备正在语音对讲，已拒绝呼叫请求。</translation>
    </message>
    <message>
        <source>Failed to decline call invitation</source>
        <translation>拒绝呼叫邀请失败</translation>
    </message>
</context>
<context>
    <name>Corvane::CVideoOverview</name>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
</context>
<context>
    <name>Corvane::QAlarmLinkVideoContent</name>
    <message>
        <source>Layer Info</source>
        <translation>图层信息</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>Failed to search for device information</source>
        <translation>查询设备信息失败</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Failed to get alarm information</source>
        <translation>获取报警信息失败</translation>
    </message>
    <message>
        <source>Failed to download alarm linkage image.</source>
        <translation>下载报警联动图片失败。</translation>
    </message>
    <message>
        <source>Enable Talk</source>
        <translation>开启对讲</translation>
    </message>
    <message>
        <source>Disable Talk</source>
        <translation>关闭对讲</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Another device is in audio talk.</source>
        <translation>其他设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Client is broadcasting audio to devices.</source>
        <translation>客户端正在向设备广播。</translation>
    </message>
    <message>
        <source>Recommended Parameters:</source>
        <translation>推荐参数：</translation>
    </message>
    <message>
        <source>Sampling Frequency: %1</source>
        <translation>采样频率：%1</translation>
    </message>
    <message>
        <source>Sampling Bits: %1</source>
        <translation>采样位数：%1</translation>
    </message>
    <message>
        <source>Audio Format: %1</source>
        <translation>音频格式：%1</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>Alarm Linkage Video</source>
        <translation>报警联动视频</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Event Time</source>
        <translation>事件时间</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>站点名称</translation>
    </message>
    <message>
        <source>Event Source</source>
        <translation>事件源</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Name of Linked Channel</source>
        <translation>关联通道名称</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Linkage Control</source>
        <translation>联动控制</translation>
    </message>
</context>
<context>
    <name>Corvane::QAlarmLinkVideoWndDlg</name>
    <message>
        <source>No window is available to open the linkage video.</source>
        <translation>没有可用窗口打开联动视频。</translation>
    </message>
    <message>
        <source>Channel %1 is offline</source>
        <translation>通道 %1 不在线</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>Corvane::ServerPages</name>
    <message>
        <source>Failed to open help document.</source>
        <translation>打开帮助文档失败。</translation>
    </message>
</context>
<context>
    <name>Corvane::SiteSecondFactor</name>
    <message>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
</context>
<context>
    <name>Corvane::VerificationCodeWidget</name>
    <message>
        <source>E-mail Address</source>
        <translation>邮箱地址</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Unable to Verify</source>
        <translation>无法验证</translation>
    </message>
    <message>
        <source>Step 1: Install the App</source>
        <translation>第 1 步：安装应用</translation>
    </message>
    <message>
        <source>Install Microsoft Authenticator or Google Authenticator on your phone.</source>
        <translation>在手机上安装 Microsoft Authenticator 或 Google Authenticator。</translation>
    </message>
    <message>
        <source>Step 2: Link the Secret Key</source>
        <translation>第 2 步：绑定密钥</translation>
    </message>
    <message>
        <source>Scan the QR code with your authenticator app to link your account, or enter the secret key manually.</source>
        <translation>使用身份验证器扫描二维码绑定账号，或手动输入密钥。</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Secret Key QR Code</source>
        <translation>密钥二维码</translation>
    </message>
    <message>
        <source>Use the Google or Microsoft authenticator to get a verification code.</source>
        <translation>使用 Google 或 Microsoft 身份验证器获取验证码。</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>双因素认证</translation>
    </message>
    <message>
        <source>Bind Authenticator Secret Key</source>
        <translation>绑定身份验证器密钥</translation>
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
        <source>Unable to verify the email. The email server is not configured, or the user has not set up an email address.</source>
        <translation>无法通过邮箱验证。邮件服务器未配置，或用户未设置邮箱地址。</translation>
    </message>
    <message>
        <source>Timed out performing authentication. Please log in again to authenticate.</source>
        <translation>认证超时，请重新登录后认证。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>The verification code must contain %1 numbers.</source>
        <translation>验证码必须为 %1 位数字。</translation>
    </message>
    <message>
        <source>Failed to send the code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>The system user was not initialized. Please initialize first.</source>
        <translation>系统用户尚未初始化，请先初始化。</translation>
    </message>
    <message>
        <source>Incorrect verification code.</source>
        <translation>验证码错误。</translation>
    </message>
    <message>
        <source>The answers to security questions are incorrect</source>
        <translation>密保问题答案错误</translation>
    </message>
    <message>
        <source>Incorrect verification code. %1 attempts left before the account locks for %2 minutes.</source>
        <translation>验证码错误。还可尝试 %1 次，之后账号将锁定 %2 分钟。</translation>
    </message>
</context>
<context>
    <name>ErrorCode</name>
    <message>
        <source>Failed to establish the service address link.</source>
        <translation>服务地址连接建立失败。</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Please check the network.</source>
        <translation>连接服务器失败，请检查网络。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>无法验证服务器的证书。</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>参数无效。</translation>
    </message>
    <message>
        <source>The requested item does not exist.</source>
        <translation>请求的内容不存在。</translation>
    </message>
    <message>
        <source>The server failed to save the data.</source>
        <translation>服务器保存数据失败。</translation>
    </message>
    <message>
        <source>The login is no longer valid. Please log in again.</source>
        <translation>登录已失效，请重新登录。</translation>
    </message>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>Incorrect username or password. %1 attempts left. The account will then be locked for %2 min.</source>
        <translation>用户名或密码错误。还可尝试 %1 次，之后账号将锁定 %2 分钟。</translation>
    </message>
    <message>
        <source>The account is locked. Please try again in %1 sec (lock time: %2 min).</source>
        <translation>账号已锁定，请在 %1 秒后重试（锁定时长：%2 分钟）。</translation>
    </message>
    <message>
        <source>The system has not been initialized.</source>
        <translation>系统尚未初始化。</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>请求过于频繁，请稍后重试。</translation>
    </message>
    <message>
        <source>The account has logged in.</source>
        <translation>该账号已登录。</translation>
    </message>
    <message>
        <source>The password has expired. Please change it.</source>
        <translation>密码已过期，请修改。</translation>
    </message>
    <message>
        <source>The password must be changed before you log in.</source>
        <translation>登录前必须修改密码。</translation>
    </message>
    <message>
        <source>The system has already been initialized.</source>
        <translation>系统已初始化。</translation>
    </message>
    <message>
        <source>No email address has been configured for this account.</source>
        <translation>该账号未配置邮箱地址。</translation>
    </message>
    <message>
        <source>Incorrect verification code.</source>
        <translation>验证码错误。</translation>
    </message>
    <message>
        <source>The email server is not configured.</source>
        <translation>邮件服务器未配置。</translation>
    </message>
    <message>
        <source>The verification code has expired. Please get a new one.</source>
        <translation>验证码已过期，请重新获取。</translation>
    </message>
    <message>
        <source>The account has been disabled.</source>
        <translation>账号已被禁用。</translation>
    </message>
    <message>
        <source>This computer is locked out. Please try again in %1 sec (lock time: %2 min).</source>
        <translation>本机已被锁定，请在 %1 秒后重试（锁定时长：%2 分钟）。</translation>
    </message>
    <message>
        <source>No more than %1 users can be online at the same time.</source>
        <translation>同时在线的用户不能超过 %1 个。</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>答案错误。</translation>
    </message>
    <message>
        <source>Too many attempts to answer the security questions.</source>
        <translation>密保问题尝试次数过多。</translation>
    </message>
    <message>
        <source>The password does not meet the requirements.</source>
        <translation>密码不符合要求。</translation>
    </message>
    <message>
        <source>The new password must differ from the last %1 passwords.</source>
        <translation>新密码不能与最近 %1 次的密码相同。</translation>
    </message>
    <message>
        <source>The verification code is no longer required. Please log in again.</source>
        <translation>已不再需要验证码，请重新登录。</translation>
    </message>
    <message>
        <source>The device did not respond.</source>
        <translation>设备无响应。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备已离线。</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>通道已离线。</translation>
    </message>
    <message>
        <source>PTZ is locked by another user.</source>
        <translation>云台已被其他用户锁定。</translation>
    </message>
    <message>
        <source>The device does not support patterns.</source>
        <translation>设备不支持巡迹。</translation>
    </message>
    <message>
        <source>The device does not support tours.</source>
        <translation>设备不支持巡航。</translation>
    </message>
    <message>
        <source>The device does not support these audio parameters.</source>
        <translation>设备不支持这些音频参数。</translation>
    </message>
    <message>
        <source>Another talk is in progress.</source>
        <translation>正在进行其他对讲。</translation>
    </message>
    <message>
        <source>Another call is in progress.</source>
        <translation>正在进行其他通话。</translation>
    </message>
    <message>
        <source>The call has already ended.</source>
        <translation>通话已结束。</translation>
    </message>
    <message>
        <source>Video call service is offline.</source>
        <translation>视频通话服务已离线。</translation>
    </message>
    <message>
        <source>The sound and video of the call could not be set up.</source>
        <translation>无法建立通话的音视频。</translation>
    </message>
    <message>
        <source>The device cannot search this picture.</source>
        <translation>设备无法检索此图片。</translation>
    </message>
    <message>
        <source>The door is set to stay open or closed.</source>
        <translation>门已设为常开或常闭。</translation>
    </message>
    <message>
        <source>The barrier is already open.</source>
        <translation>道闸已开启。</translation>
    </message>
    <message>
        <source>The device refused the image stream.</source>
        <translation>设备拒绝了图片流。</translation>
    </message>
    <message>
        <source>The image stream was interrupted.</source>
        <translation>图片流已中断。</translation>
    </message>
    <message>
        <source>The device is overloaded.</source>
        <translation>设备负载过高。</translation>
    </message>
    <message>
        <source>Live video is not allowed at this time.</source>
        <translation>当前时间不允许查看实时视频。</translation>
    </message>
    <message>
        <source>The device refused the stream.</source>
        <translation>设备拒绝了码流请求。</translation>
    </message>
    <message>
        <source>The username or password of the device is incorrect.</source>
        <translation>设备的用户名或密码错误。</translation>
    </message>
    <message>
        <source>The video stream was interrupted.</source>
        <translation>视频流已中断。</translation>
    </message>
    <message>
        <source>The video cannot be decoded.</source>
        <translation>视频无法解码。</translation>
    </message>
    <message>
        <source>The channel is not being recorded.</source>
        <translation>该通道未在录像。</translation>
    </message>
    <message>
        <source>The device does not support this function.</source>
        <translation>设备不支持此功能。</translation>
    </message>
    <message>
        <source>The search for videos was cancelled.</source>
        <translation>录像查询已取消。</translation>
    </message>
    <message>
        <source>No videos</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>The storage path does not exist.</source>
        <translation>存储路径不存在。</translation>
    </message>
    <message>
        <source>Failed to write the file. The disk may be full.</source>
        <translation>写入文件失败，磁盘可能已满。</translation>
    </message>
    <message>
        <source>Failed to play. The secret key for file encryption is wrong.</source>
        <translation>播放失败，文件加密密钥错误。</translation>
    </message>
    <message>
        <source>The device cannot provide its videos.</source>
        <translation>设备无法提供录像。</translation>
    </message>
    <message>
        <source>The video has already been unlocked.</source>
        <translation>录像已解锁。</translation>
    </message>
    <message>
        <source>The playback was interrupted.</source>
        <translation>回放已中断。</translation>
    </message>
    <message>
        <source>The device cannot play this video.</source>
        <translation>设备无法播放此录像。</translation>
    </message>
    <message>
        <source>Failed to connect to the FTP server.</source>
        <translation>连接 FTP 服务器失败。</translation>
    </message>
    <message>
        <source>Failed to upload the backup to the FTP server.</source>
        <translation>上传备份到 FTP 服务器失败。</translation>
    </message>
    <message>
        <source>There is not enough space for the backup.</source>
        <translation>备份空间不足。</translation>
    </message>
    <message>
        <source>Operation failed (error %1).</source>
        <translation>操作失败（错误 %1）。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>EventCenterUI::CCrowAttributeInfo</name>
    <message>
        <source>Attribute Info</source>
        <translation>属性信息</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Crowd Density Level</source>
        <translation>人群密度等级</translation>
    </message>
    <message>
        <source>Crowd Level Name</source>
        <translation>人群等级名称</translation>
    </message>
    <message>
        <source>Number of People</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>占比</translation>
    </message>
</context>
<context>
    <name>EventCenterUI::CSubSystemExtend</name>
    <message>
        <source>Subsystem</source>
        <translation>子系统</translation>
    </message>
    <message>
        <source>Alarm Attribute</source>
        <translation>报警属性</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Temperature Restored</source>
        <translation>温度已恢复</translation>
    </message>
    <message>
        <source>Temperature Below Lower Limit</source>
        <translation>温度低于下限</translation>
    </message>
    <message>
        <source>Temperature Above Upper Limit</source>
        <translation>温度高于上限</translation>
    </message>
    <message>
        <source>Overvoltage</source>
        <translation>过压</translation>
    </message>
    <message>
        <source>Overheat</source>
        <translation>过热</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>过流</translation>
    </message>
    <message>
        <source>Wired Network Error</source>
        <translation>有线网络故障</translation>
    </message>
    <message>
        <source>Wi-Fi Error</source>
        <translation>Wi-Fi故障</translation>
    </message>
    <message>
        <source>Cellular Network Error</source>
        <translation>蜂窝网络故障</translation>
    </message>
</context>
<context>
    <name>EventCenterUI::CTheftDetectionInfo</name>
    <message>
        <source>Attribute Info</source>
        <translation>属性信息</translation>
    </message>
    <message>
        <source>Behavior Type</source>
        <translation>行为类型</translation>
    </message>
    <message>
        <source>Hidden In Bag</source>
        <translation>藏于包内</translation>
    </message>
    <message>
        <source>Hidden In Clothes</source>
        <translation>藏于衣内</translation>
    </message>
</context>
<context>
    <name>EventCenterUI::CWorkClothesDetectionInfo</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>深紫罗兰色</translation>
    </message>
    <message>
        <source>Chestnut</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>烟白色</translation>
    </message>
    <message>
        <source>Light Rose</source>
        <translation>浅玫瑰色</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>番茄红</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>深橄榄绿</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>绿黄色</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>森林绿</translation>
    </message>
    <message>
        <source>Ocean Green</source>
        <translation>海洋绿</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>深天蓝色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Face Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Vest</source>
        <translation>反光背心</translation>
    </message>
    <message>
        <source>Tops Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>下装颜色</translation>
    </message>
    <message>
        <source>Shoe Covers</source>
        <translation>鞋套</translation>
    </message>
    <message>
        <source>Workwear</source>
        <translation>工作服</translation>
    </message>
    <message>
        <source>Safety Helmet</source>
        <translation>安全帽</translation>
    </message>
    <message>
        <source>Helmet Color</source>
        <translation>安全帽颜色</translation>
    </message>
    <message>
        <source>Glasses</source>
        <translation>眼镜</translation>
    </message>
    <message>
        <source>Seatbelt</source>
        <translation>安全带</translation>
    </message>
    <message>
        <source>Gloves</source>
        <translation>手套</translation>
    </message>
    <message>
        <source>Boots</source>
        <translation>靴子</translation>
    </message>
    <message>
        <source>Apron</source>
        <translation>围裙</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>头盔</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>Shoe Color</source>
        <translation>鞋子颜色</translation>
    </message>
    <message>
        <source>No Match Alarm</source>
        <translation>不匹配报警</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>匹配报警</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Match with Image Database</source>
        <translation>与图库匹配</translation>
    </message>
    <message>
        <source>No Match with Image Database</source>
        <translation>与图库不匹配</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>太阳镜</translation>
    </message>
    <message>
        <source>Black-rimmed Glasses</source>
        <translation>黑框眼镜</translation>
    </message>
    <message>
        <source>Half-rimmed Glasses</source>
        <translation>半框眼镜</translation>
    </message>
    <message>
        <source>Rimless Glasses</source>
        <translation>无框眼镜</translation>
    </message>
    <message>
        <source>General Glasses</source>
        <translation>普通眼镜</translation>
    </message>
    <message>
        <source>Industrial Goggles</source>
        <translation>工业护目镜</translation>
    </message>
    <message>
        <source>Sandals</source>
        <translation>凉鞋</translation>
    </message>
    <message>
        <source>Leather Shoes</source>
        <translation>皮鞋</translation>
    </message>
    <message>
        <source>Sneakers</source>
        <translation>运动鞋</translation>
    </message>
    <message>
        <source>Slippers</source>
        <translation>拖鞋</translation>
    </message>
    <message>
        <source>Casual shoes</source>
        <translation>休闲鞋</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Safety Shoes</source>
        <translation>安全鞋</translation>
    </message>
</context>
<context>
    <name>EventCenterUI::QTemporaryDisarmDlg</name>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>The disarming time must not be earlier than the current time.</source>
        <translation>撤防时间不能早于当前时间。</translation>
    </message>
    <message>
        <source>Disarming can be set to last up to %1 days.</source>
        <translation>撤防时长最多可设置为 %1 天。</translation>
    </message>
    <message>
        <source>Temporarily Disarm</source>
        <translation>临时撤防</translation>
    </message>
    <message>
        <source>Special characters &lt; or &gt; are not allowed.</source>
        <translation>不允许输入特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>Remark must not exceed %1 characters.</source>
        <translation>备注不能超过 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CAddPrePointDlg</name>
    <message>
        <source>Preset name must not be empty.</source>
        <translation>预置点名称不能为空。</translation>
    </message>
    <message>
        <source>Special characters &amp; &apos; | &quot; &lt; &gt; % * are not allowed.</source>
        <translation>不允许使用特殊字符 &amp; &apos; | &quot; &lt; &gt; % *。</translation>
    </message>
    <message>
        <source>Preset name must not exceed 11 characters.</source>
        <translation>预置点名称不能超过 11 个字符。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CAlarmExtendInfo</name>
    <message>
        <source>Event A</source>
        <translation>事件 A</translation>
    </message>
    <message>
        <source>Event B</source>
        <translation>事件 B</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CAlarmFields</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>站点名称</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <source>Operation Info</source>
        <translation>操作信息</translation>
    </message>
    <message>
        <source>Hydrological Monitoring Point</source>
        <translation>水文监测点</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>View Protocol</source>
        <translation>查看预案</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>用户：%1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>房间：%1</translation>
    </message>
    <message>
        <source>Mastra: %1</source>
        <translation>Mastra：%1</translation>
    </message>
    <message>
        <source>If event %2 occurs in %1 between %3-%4 s, and then event %6 occurs in %5,  a combined event will occur.</source>
        <translation>若 %1 在 %3-%4 秒内发生事件 %2，随后 %5 发生事件 %6，则产生组合事件。</translation>
    </message>
    <message>
        <source>If event %2 occurs in %1 between %3-%4 s, and then event %6 does not occur in %5, a combined event will occur.</source>
        <translation>若 %1 在 %3-%4 秒内发生事件 %2，随后 %5 未发生事件 %6，则产生组合事件。</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Successfully copied.</source>
        <translation>复制成功。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CAlarmRuleInfo</name>
    <message>
        <source>Threshold:</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>Stay No.:</source>
        <translation>滞留人数：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>规则名称</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CBaseAlarmInfo</name>
    <message>
        <source>Failed to search for person details</source>
        <translation>查询人员详情失败</translation>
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
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Officer Card</source>
        <translation>军官证</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>学生证</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>RFC</source>
        <translation>RFC</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Failed to view protocol</source>
        <translation>查看预案失败</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CCruiseSetDlg</name>
    <message>
        <source>Tour name must not be empty.</source>
        <translation>巡航名称不能为空。</translation>
    </message>
    <message>
        <source>Special characters &lt; or &gt; are not allowed.</source>
        <translation>不允许使用特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>Special character &amp; is not allowed.</source>
        <translation>不允许使用特殊字符 &amp;。</translation>
    </message>
    <message>
        <source>Tour name must not exceed 10 characters.</source>
        <translation>巡航名称不能超过 10 个字符。</translation>
    </message>
    <message>
        <source>Modify Tour between Points</source>
        <translation>修改点间巡航</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CCruiseTableDlg</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add Tour between Points</source>
        <translation>添加点间巡航</translation>
    </message>
    <message>
        <source>Failed to start tour</source>
        <translation>开始巡航失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Tour is running. Cannot modify preset.</source>
        <translation>巡航正在运行，无法修改预置点。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CCustomExtendInfo</name>
    <message>
        <source>Animal Type</source>
        <translation>动物类型</translation>
    </message>
    <message>
        <source>Object Detection Type</source>
        <translation>物品检测类型</translation>
    </message>
    <message>
        <source>Behavior Type</source>
        <translation>行为类型</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation>牛</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>羊</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>熊</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>鹿</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>鸟</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>猴</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>象</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>狮子</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>老虎</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>箱子</translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>包</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>Tricycle</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Suitcase</source>
        <translation>行李箱</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>笔记本电脑</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Moped</source>
        <translation>电动车</translation>
    </message>
    <message>
        <source>Garbage Can</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Fire Extinguisher</source>
        <translation>灭火器</translation>
    </message>
    <message>
        <source>Gas Cylinder</source>
        <translation>气瓶</translation>
    </message>
    <message>
        <source>Sack</source>
        <translation>麻袋</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Using Mobile Phone</source>
        <translation>使用手机</translation>
    </message>
    <message>
        <source>Hands Up</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Listening to the Class</source>
        <translation>听课</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Lying on the Table</source>
        <translation>趴桌</translation>
    </message>
    <message>
        <source>Turning Head to Look Around</source>
        <translation>转头张望</translation>
    </message>
    <message>
        <source>Standing Up</source>
        <translation>起立</translation>
    </message>
    <message>
        <source>Turning Head to Look Back</source>
        <translation>回头</translation>
    </message>
    <message>
        <source>Passing Something</source>
        <translation>传递物品</translation>
    </message>
    <message>
        <source>Looking Down with Hand Under Table</source>
        <translation>低头且手在桌下</translation>
    </message>
    <message>
        <source>Picking Up Something</source>
        <translation>捡东西</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>书写</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CEntranceInfo</name>
    <message>
        <source>Parking Lot Organization</source>
        <translation>停车场组织</translation>
    </message>
    <message>
        <source>Parking Lot</source>
        <translation>停车场</translation>
    </message>
    <message>
        <source>Vehicle Attribute</source>
        <translation>车辆属性</translation>
    </message>
    <message>
        <source>No Entrance/Exit Record Duration</source>
        <translation>无出入记录时长</translation>
    </message>
    <message>
        <source>Entrance/Exit Point</source>
        <translation>出入口点位</translation>
    </message>
    <message>
        <source>Entrance/Exit Name</source>
        <translation>出入口名称</translation>
    </message>
    <message>
        <source>Entrance Time</source>
        <translation>入场时间</translation>
    </message>
    <message>
        <source>Parking Duration</source>
        <translation>停车时长</translation>
    </message>
    <message>
        <source>Parking Space ID</source>
        <translation>车位编号</translation>
    </message>
    <message>
        <source>Vehicle Info</source>
        <translation>车辆信息</translation>
    </message>
    <message>
        <source>Entrance Name</source>
        <translation>入口名称</translation>
    </message>
    <message>
        <source>%1 day (%2 day)</source>
        <translation>%1 天（%2 天）</translation>
    </message>
    <message>
        <source>Visitor Vehicle</source>
        <translation>访客车辆</translation>
    </message>
    <message>
        <source>Blocklist</source>
        <translation>禁止名单</translation>
    </message>
    <message>
        <source>Non-registered Vehicle</source>
        <translation>未登记车辆</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Owner Info</source>
        <translation>车主信息</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CEventInfoCaptureWnd</name>
    <message>
        <source>Failed to download alarm linkage image.</source>
        <translation>下载报警联动图片失败。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CEventInfoDetailWnd</name>
    <message>
        <source>Alarm Input Channel</source>
        <translation>报警输入通道</translation>
    </message>
    <message>
        <source>Soft Trigger</source>
        <translation>软触发</translation>
    </message>
    <message>
        <source>Combined Event</source>
        <translation>组合事件</translation>
    </message>
    <message>
        <source>Custom Alarm</source>
        <translation>自定义报警</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Category Deleted</source>
        <translation>类别已删除</translation>
    </message>
    <message>
        <source>Temperature of the disk is very high.</source>
        <translation>磁盘温度过高。</translation>
    </message>
    <message>
        <source>Disk link exception.</source>
        <translation>磁盘连接异常。</translation>
    </message>
    <message>
        <source>A disk error will occur.</source>
        <translation>磁盘即将出错。</translation>
    </message>
    <message>
        <source>Type Deleted</source>
        <translation>类型已删除</translation>
    </message>
    <message>
        <source>Failed to get alarm information</source>
        <translation>获取报警信息失败</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>Failed to download alarm linkage image.</source>
        <translation>下载报警联动图片失败。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CEventInfoLayerWnd</name>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFaceInfo</name>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFaceInfoStranger</name>
    <message>
        <source>No Mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Stranger</source>
        <translation>陌生人</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFrameMatting</name>
    <message>
        <source>Search by Thumbnail</source>
        <translation>按缩略图搜索</translation>
    </message>
    <message>
        <source>Search Face by Image</source>
        <translation>以图搜人脸</translation>
    </message>
    <message>
        <source>Search Body by Image</source>
        <translation>以图搜人体</translation>
    </message>
    <message>
        <source>Search for Vehicle by Image</source>
        <translation>以图搜车</translation>
    </message>
    <message>
        <source>Please select the area that you want to search on the image. Right-click to exit.</source>
        <translation>请在图像上框选要搜索的区域，右键退出。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFullScreenTip</name>
    <message>
        <source>Press Esc to exit full screen</source>
        <translation>按 Esc 退出全屏</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFyndraBar</name>
    <message>
        <source>Fyndra</source>
        <translation>Fyndra</translation>
    </message>
    <message>
        <source>Draw Rectangle on Image</source>
        <translation>在图像上画框</translation>
    </message>
    <message>
        <source>Exit Fyndra</source>
        <translation>退出Fyndra</translation>
    </message>
    <message>
        <source>Fyndra Draw Rectangle on Image</source>
        <translation>Fyndra图像画框</translation>
    </message>
    <message>
        <source>Currently in device comparison mode. If you want to use Fyndra central intelligence comparison, please go to System Parameters to enable Fyndra Central Intelligence Comparison.</source>
        <translation>当前为设备比对模式。如需使用Fyndra中心智能比对，请在系统参数中启用Fyndra中心智能比对。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFyndraControl</name>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CFyndraSearch</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Failed to call the algorithm interface</source>
        <translation>调用算法接口失败</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CInfoField</name>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CMixLineAndAreaSearchCover</name>
    <message>
        <source>Do not cross the lines when drawing the area.</source>
        <translation>绘制区域时线段不能交叉。</translation>
    </message>
    <message>
        <source>Draw the area with at least 3 points.</source>
        <translation>区域至少需要3个点。</translation>
    </message>
    <message>
        <source>Left click to start the operation and click again to end it.</source>
        <translation>单击鼠标左键开始，再次单击结束。</translation>
    </message>
    <message>
        <source>Left click to start the operation and double-click to end it.</source>
        <translation>单击鼠标左键开始，双击结束。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPicWnd</name>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPlateCard</name>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Brand</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Vehicle Group</source>
        <translation>车辆分组</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>车主姓名</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>邮箱地址</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPlayerCtrlBar</name>
    <message>
        <source>Stored on Server</source>
        <translation>中心存储</translation>
    </message>
    <message>
        <source>Stored on Device</source>
        <translation>设备存储</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>4 Windows</source>
        <translation>4分屏</translation>
    </message>
    <message>
        <source>9 Windows</source>
        <translation>9分屏</translation>
    </message>
    <message>
        <source>16 Windows</source>
        <translation>16分屏</translation>
    </message>
    <message>
        <source>Lock Video</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>Cut Video</source>
        <translation>剪辑录像</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>Smart search on</source>
        <translation>智能搜索已开启</translation>
    </message>
    <message>
        <source>Intelligent playback on</source>
        <translation>智能回放已开启</translation>
    </message>
    <message>
        <source>Download Alarm Linkage Video</source>
        <translation>下载报警联动录像</translation>
    </message>
    <message>
        <source>Add Video Clip</source>
        <translation>添加录像片段</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Auto-Pause Video</source>
        <translation>自动暂停录像</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Smart search off</source>
        <translation>智能搜索已关闭</translation>
    </message>
    <message>
        <source>Intelligent playback off</source>
        <translation>智能回放已关闭</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPlayerWnd</name>
    <message>
        <source>Failed to download video file: Maximum number of failed login attempts has been reached.</source>
        <translation>下载录像文件失败：登录失败次数已达上限。</translation>
    </message>
    <message>
        <source>The device does not support removal of privacy mask.</source>
        <translation>设备不支持去除隐私遮挡。</translation>
    </message>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>Out of memory. Cannot download the file.</source>
        <translation>内存不足，无法下载文件。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Channel %1 is offline</source>
        <translation>通道 %1 不在线</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Cannot find the map</source>
        <translation>找不到地图</translation>
    </message>
    <message>
        <source>No videos</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Go Back to Event Video</source>
        <translation>返回事件录像</translation>
    </message>
    <message>
        <source>No video files.</source>
        <translation>无录像文件。</translation>
    </message>
    <message>
        <source>Please bind at least one video channel.</source>
        <translation>请至少绑定一个视频通道。</translation>
    </message>
    <message>
        <source>The corresponding resource could not be found or you do not have permission to access the resource.</source>
        <translation>未找到对应资源，或您没有访问该资源的权限。</translation>
    </message>
    <message>
        <source>Out of memory. Cannot open video.</source>
        <translation>内存不足，无法打开视频。</translation>
    </message>
    <message>
        <source>Failed to play. The secret key for file encryption does not match.</source>
        <translation>播放失败，文件加密密钥不匹配。</translation>
    </message>
    <message>
        <source>If the device is accessed through Onvif protocol, videos cannot be rewound on the platform.</source>
        <translation>通过Onvif协议接入的设备不支持在平台上倒放录像。</translation>
    </message>
    <message>
        <source>No more videos.</source>
        <translation>没有更多录像。</translation>
    </message>
    <message>
        <source>For synchronous play, videos on 4 channels are played at 8x speed, and for situations with more than 4 channels, videos are played at 1x speed. If you continue, this limit will be removed, which might affect the quality of playing videos. Continue?</source>
        <translation>同步回放时，4个通道以内最高支持8倍速播放，超过4个通道时以1倍速播放。继续操作将解除此限制，可能影响播放质量。是否继续？</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>If you perform this operation, you will exit synchronous play mode. Continue?</source>
        <translation>执行此操作将退出同步回放模式，是否继续？</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>下载中…</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPrePointTableDlg</name>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>修改预置点</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CProtocolDetail</name>
    <message>
        <source>Protocol Content</source>
        <translation>预案内容</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPtzCtrlInWndControl</name>
    <message>
        <source>PTZ control: Tour is in progress.</source>
        <translation>云台控制：巡航正在进行。</translation>
    </message>
    <message>
        <source>PTZ control: Scanning is in progress.</source>
        <translation>云台控制：扫描正在进行。</translation>
    </message>
    <message>
        <source>PTZ control: Pattern is in progress.</source>
        <translation>云台控制：巡迹正在进行。</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1 in lower domain %2.</source>
        <translation>云台已被下级域 %2 的用户 %1 锁定。</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1.</source>
        <translation>云台已被用户 %1 锁定。</translation>
    </message>
    <message>
        <source>Failed to add preset</source>
        <translation>添加预置点失败</translation>
    </message>
    <message>
        <source>Failed to locate preset</source>
        <translation>转到预置点失败</translation>
    </message>
    <message>
        <source>Failed to save tour</source>
        <translation>保存巡航失败</translation>
    </message>
    <message>
        <source>Failed to control PTZ Zoom+</source>
        <translation>云台变倍+控制失败</translation>
    </message>
    <message>
        <source>Failed to control PTZ Zoom-</source>
        <translation>云台变倍-控制失败</translation>
    </message>
    <message>
        <source>Failed to delete tour</source>
        <translation>删除巡航失败</translation>
    </message>
    <message>
        <source>Failed to get the tour information.</source>
        <translation>获取巡航信息失败。</translation>
    </message>
    <message>
        <source>Failed to turn on the light</source>
        <translation>开灯失败</translation>
    </message>
    <message>
        <source>Failed to turn off the light</source>
        <translation>关灯失败</translation>
    </message>
    <message>
        <source>Failed to start wiper</source>
        <translation>开启雨刷失败</translation>
    </message>
    <message>
        <source>Failed to stop wiper</source>
        <translation>关闭雨刷失败</translation>
    </message>
    <message>
        <source>Failed to start auto rotation</source>
        <translation>开启自动旋转失败</translation>
    </message>
    <message>
        <source>Failed to stop auto rotation</source>
        <translation>停止自动旋转失败</translation>
    </message>
    <message>
        <source>Failed to lock PTZ: PTZ is locked by user %1.</source>
        <translation>锁定云台失败：云台已被用户 %1 锁定。</translation>
    </message>
    <message>
        <source>Failed to lock PTZ: PTZ is locked by user %1 in lower domain %2.</source>
        <translation>锁定云台失败：云台已被下级域 %2 的用户 %1 锁定。</translation>
    </message>
    <message>
        <source>Failed to lock PTZ</source>
        <translation>锁定云台失败</translation>
    </message>
    <message>
        <source>Failed to unlock PTZ: PTZ is locked by user %1.</source>
        <translation>解锁云台失败：云台已被用户 %1 锁定。</translation>
    </message>
    <message>
        <source>Failed to unlock PTZ: PTZ is locked by user %1 in lower domain %2.</source>
        <translation>解锁云台失败：云台已被下级域 %2 的用户 %1 锁定。</translation>
    </message>
    <message>
        <source>Failed to unlock PTZ</source>
        <translation>解锁云台失败</translation>
    </message>
    <message>
        <source>Failed to search for lock status</source>
        <translation>查询锁定状态失败</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1 with level %2 in lower domain %3. Your PTZ lock has expired.</source>
        <translation>云台已被下级域 %3 中级别为 %2 的用户 %1 锁定。您的云台锁定已失效。</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1 with level %2. Your PTZ lock has expired.</source>
        <translation>云台已被级别为 %2 的用户 %1 锁定。您的云台锁定已失效。</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1. Your PTZ lock has expired.</source>
        <translation>云台已被用户 %1 锁定。您的云台锁定已失效。</translation>
    </message>
    <message>
        <source>Failed to delete preset</source>
        <translation>删除预置点失败</translation>
    </message>
    <message>
        <source>Failed to start tour</source>
        <translation>开始巡航失败</translation>
    </message>
    <message>
        <source>Failed to stop tour</source>
        <translation>停止巡航失败</translation>
    </message>
    <message>
        <source>Failed to start pattern recording</source>
        <translation>开始巡迹录制失败</translation>
    </message>
    <message>
        <source>Failed to stop pattern recording</source>
        <translation>停止巡迹录制失败</translation>
    </message>
    <message>
        <source>Failed to start pattern</source>
        <translation>开始巡迹失败</translation>
    </message>
    <message>
        <source>Failed to stop pattern</source>
        <translation>停止巡迹失败</translation>
    </message>
    <message>
        <source>Failed to acquire</source>
        <translation>获取失败</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Tour is running. Cannot add preset.</source>
        <translation>巡航正在运行，无法添加预置点。</translation>
    </message>
    <message>
        <source>Tour is running. Cannot go to preset.</source>
        <translation>巡航正在运行，无法转到预置点。</translation>
    </message>
    <message>
        <source>Tour is running. Cannot modify preset.</source>
        <translation>巡航正在运行，无法修改预置点。</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the preset?</source>
        <translation>确定要删除该预置点吗？</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CPtzTableFrame</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Synchronize from device</source>
        <translation>从设备同步</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation</source>
        <translation>您没有执行此操作的权限</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CThumbBrowser</name>
    <message>
        <source>AI Overlay</source>
        <translation>智能叠加</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CThumbCtrl</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CThumbViewer</name>
    <message>
        <source>CThumbViewer</source>
        <translation>图片查看器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CTrackTableDlg</name>
    <message>
        <source>After the pattern is added, you need to record a video to save it.</source>
        <translation>添加巡迹后，需要录制才能保存。</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Failed to start pattern recording</source>
        <translation>开始巡迹录制失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Failed to start pattern</source>
        <translation>开始巡迹失败</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CTrafficAlarmInfo</name>
    <message>
        <source>Vehicle Speed</source>
        <translation>车速</translation>
    </message>
    <message>
        <source>Lane No.</source>
        <translation>车道号</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Brand</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>路段</translation>
    </message>
    <message>
        <source>Traffic Restriction Area</source>
        <translation>限行区域</translation>
    </message>
    <message>
        <source>S to N</source>
        <translation>由南向北</translation>
    </message>
    <message>
        <source>SW to NE</source>
        <translation>由西南向东北</translation>
    </message>
    <message>
        <source>W to E</source>
        <translation>由西向东</translation>
    </message>
    <message>
        <source>NW to SE</source>
        <translation>由西北向东南</translation>
    </message>
    <message>
        <source>N to S</source>
        <translation>由北向南</translation>
    </message>
    <message>
        <source>NE to SW</source>
        <translation>由东北向西南</translation>
    </message>
    <message>
        <source>E to W</source>
        <translation>由东向西</translation>
    </message>
    <message>
        <source>SE to NW</source>
        <translation>由东南向西北</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CUserBehaviorInfo</name>
    <message>
        <source>Client Type</source>
        <translation>客户端类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User Group</source>
        <translation>用户组</translation>
    </message>
    <message>
        <source>PC Client</source>
        <translation>PC 客户端</translation>
    </message>
    <message>
        <source>Web Client</source>
        <translation>Web 客户端</translation>
    </message>
    <message>
        <source>App</source>
        <translation>手机应用</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CVehicleInfo</name>
    <message>
        <source>Vehicle Speed</source>
        <translation>车速</translation>
    </message>
    <message>
        <source>Owner Info</source>
        <translation>车主信息</translation>
    </message>
</context>
<context>
    <name>MonitorUI::CVisualTrackCover</name>
    <message>
        <source>Failed to obtain the linked channel</source>
        <translation>获取关联通道失败</translation>
    </message>
</context>
<context>
    <name>NoResponseDialog</name>
    <message>
        <source>The device is busy. Are you sure you want to call again?</source>
        <translation>设备忙，确定要重新呼叫吗？</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>重拨</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>NoResponseWgt</name>
    <message>
        <source>The device is busy. Are you sure you want to call again?</source>
        <translation>设备忙，确定要重新呼叫吗？</translation>
    </message>
</context>
<context>
    <name>Pages::CAlarmListModel</name>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Event Time</source>
        <translation>事件时间</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Event Source</source>
        <translation>事件源</translation>
    </message>
</context>
<context>
    <name>Pages::CDownloadPage</name>
    <message>
        <source>Cancel Downloads</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载录像</translation>
    </message>
</context>
<context>
    <name>Pages::CEventPage</name>
    <message>
        <source>No events</source>
        <translation>暂无事件</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Layer Info</source>
        <translation>图层信息</translation>
    </message>
</context>
<context>
    <name>Pages::CLiveView</name>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Failed to open the fisheye and dome linkage.</source>
        <translation>打开鱼球联动失败。</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Failed to save the view.</source>
        <translation>保存视图失败。</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Pause Tour</source>
        <translation>暂停轮巡</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Stop Tour</source>
        <translation>停止轮巡</translation>
    </message>
    <message>
        <source>Resume Tour</source>
        <translation>继续轮巡</translation>
    </message>
    <message>
        <source>Failed to start the tour.</source>
        <translation>开始轮巡失败。</translation>
    </message>
    <message>
        <source>Channel Tour</source>
        <translation>通道轮巡</translation>
    </message>
    <message>
        <source>View Tour</source>
        <translation>视图轮巡</translation>
    </message>
</context>
<context>
    <name>Pages::CLocalConfigPage</name>
    <message>
        <source>%1 (larger than this screen)</source>
        <translation>%1（大于当前屏幕）</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Client size</source>
        <translation>客户端尺寸</translation>
    </message>
    <message>
        <source>Start the client with the computer</source>
        <translation>开机自动启动客户端</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Show the time zone</source>
        <translation>显示时区</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>The device tree shows</source>
        <translation>设备树显示</translation>
    </message>
    <message>
        <source>Devices and channels</source>
        <translation>设备和通道</translation>
    </message>
    <message>
        <source>Channels only</source>
        <translation>仅通道</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>When nobody uses the client</source>
        <translation>无人使用客户端时</translation>
    </message>
    <message>
        <source>Protect an idle client</source>
        <translation>空闲保护</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Lock after so many minutes</source>
        <translation>空闲若干分钟后锁定</translation>
    </message>
    <message>
        <source>Log out after so many hours</source>
        <translation>空闲若干小时后注销</translation>
    </message>
    <message>
        <source>Idle time</source>
        <translation>空闲时间</translation>
    </message>
    <message>
        <source>Video windows</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Original proportions</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <source>Fill the window</source>
        <translation>铺满窗口</translation>
    </message>
    <message>
        <source>Compact tool bars</source>
        <translation>精简工具栏</translation>
    </message>
    <message>
        <source>Reopen the Monitoring Center at start</source>
        <translation>启动时恢复监控中心</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Use the sub stream above</source>
        <translation>窗口数超过以下值时使用辅码流</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>个窗口</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Real-time Priority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Fluency Priority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>Balance Priority</source>
        <translation>均衡优先</translation>
    </message>
    <message>
        <source>By the number of windows</source>
        <translation>按窗口数</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Rules and target boxes</source>
        <translation>规则和目标框</translation>
    </message>
    <message>
        <source>Image overlay</source>
        <translation>图片叠加</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Play on into later recordings</source>
        <translation>连续播放后续录像</translation>
    </message>
    <message>
        <source>Limit the speed of synchronous playback</source>
        <translation>限制同步回放速度</translation>
    </message>
    <message>
        <source>Choose the stream by the number of windows</source>
        <translation>按窗口数选择码流</translation>
    </message>
    <message>
        <source>Time, channel number</source>
        <translation>时间、通道号</translation>
    </message>
    <message>
        <source>Time, channel</source>
        <translation>时间、通道</translation>
    </message>
    <message>
        <source>Channel number, time</source>
        <translation>通道号、时间</translation>
    </message>
    <message>
        <source>Channel, time</source>
        <translation>通道、时间</translation>
    </message>
    <message>
        <source>Time, organization, device, channel</source>
        <translation>时间、组织、设备、通道</translation>
    </message>
    <message>
        <source>Organization, device, channel, time</source>
        <translation>组织、设备、通道、时间</translation>
    </message>
    <message>
        <source>Time, device, channel</source>
        <translation>时间、设备、通道</translation>
    </message>
    <message>
        <source>Device, channel, time</source>
        <translation>设备、通道、时间</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation>单个文件上限</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Show linked video</source>
        <translation>显示联动视频</translation>
    </message>
    <message>
        <source>Linked video opens in</source>
        <translation>联动视频打开方式</translation>
    </message>
    <message>
        <source>A pop-up</source>
        <translation>弹窗</translation>
    </message>
    <message>
        <source>The Monitoring Center</source>
        <translation>监控中心</translation>
    </message>
    <message>
        <source>Switch to the Monitoring Center for linked video</source>
        <translation>联动视频时切换到监控中心</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>弹窗</translation>
    </message>
    <message>
        <source>Close after (0 keeps it open)</source>
        <translation>自动关闭时间（0为不关闭）</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Bring the client to the front</source>
        <translation>将客户端置于前台</translation>
    </message>
    <message>
        <source>Show the map</source>
        <translation>显示地图</translation>
    </message>
</context>
<context>
    <name>Pages::CLocalVideoPage</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>No saved videos</source>
        <translation>没有已保存的录像</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>视频 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Pages::CLogPage</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Failed to read the log.</source>
        <translation>读取日志失败。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>Pages::CMaintenanceAlarmPage</name>
    <message>
        <source>No alert to process</source>
        <translation>没有待处理的告警</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Alert Type</source>
        <translation>告警类型</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Alert ID</source>
        <translation>告警编号</translation>
    </message>
    <message>
        <source>Alert to process</source>
        <translation>待处理的告警</translation>
    </message>
</context>
<context>
    <name>Pages::CMonitorCenterPage</name>
    <message>
        <source>Live View</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
</context>
<context>
    <name>Pages::CPlaybackView</name>
    <message>
        <source>Lock Video</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>Cut Video</source>
        <translation>剪辑录像</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search the recordings of the selected channels, or else of the open ones</source>
        <translation>搜索所选通道的录像；未选择时搜索已打开的通道</translation>
    </message>
    <message>
        <source>Please select a channel.</source>
        <translation>请选择通道。</translation>
    </message>
    <message>
        <source>This device stores no recordings.</source>
        <translation>该设备未存储录像。</translation>
    </message>
</context>
<context>
    <name>Pages::CPlayerView</name>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>1 Window</source>
        <translation>1分屏</translation>
    </message>
    <message>
        <source>4 Windows</source>
        <translation>4分屏</translation>
    </message>
    <message>
        <source>9 Windows</source>
        <translation>9分屏</translation>
    </message>
    <message>
        <source>16 Windows</source>
        <translation>16分屏</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>Channel %1 has no sub stream, and plays its main stream.</source>
        <translation>通道 %1 无辅码流，改为播放主码流。</translation>
    </message>
    <message>
        <source>No more windows can be set as alarm windows.</source>
        <translation>无法设置更多报警窗口。</translation>
    </message>
</context>
<context>
    <name>Pages::CQuickCommandEditor</name>
    <message>
        <source>Add Quick Command</source>
        <translation>添加快捷指令</translation>
    </message>
    <message>
        <source>Edit Quick Command</source>
        <translation>编辑快捷指令</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Open the Monitoring Center</source>
        <translation>打开监控中心</translation>
    </message>
    <message>
        <source>Switch on: %1</source>
        <translation>开启：%1</translation>
    </message>
    <message>
        <source>Switch off: %1</source>
        <translation>关闭：%1</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>保存失败。</translation>
    </message>
</context>
<context>
    <name>Pages::CQuickCommandPage</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Failed to get the quick command</source>
        <translation>获取快捷指令失败</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Delete the quick command &quot;%1&quot;?</source>
        <translation>确定删除快捷指令“%1”吗？</translation>
    </message>
</context>
<context>
    <name>Pages::CRecordDownloader</name>
    <message>
        <source>The video has been downloaded.</source>
        <translation>录像已下载。</translation>
    </message>
    <message>
        <source>Failed to download the video</source>
        <translation>下载录像失败</translation>
    </message>
</context>
<context>
    <name>Pages::CResourcePanel</name>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>No favorites</source>
        <translation>暂无收藏</translation>
    </message>
    <message>
        <source>No views</source>
        <translation>暂无视图</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Start Tour</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Every %1 s</source>
        <translation>每 %1 秒</translation>
    </message>
    <message>
        <source>Every %1 min</source>
        <translation>每 %1 分钟</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Open Linked Video</source>
        <translation>打开联动视频</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Call with Video</source>
        <translation>视频呼叫</translation>
    </message>
    <message>
        <source>Open Fisheye and Dome</source>
        <translation>打开鱼球联动</translation>
    </message>
    <message>
        <source>Open All Lenses</source>
        <translation>打开全部镜头</translation>
    </message>
    <message>
        <source>Added to favorites.</source>
        <translation>已添加到收藏夹。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected views?</source>
        <translation>确定要删除所选视图吗？</translation>
    </message>
    <message>
        <source>Failed to delete the view.</source>
        <translation>删除视图失败。</translation>
    </message>
</context>
<context>
    <name>Pages::CSearchPage</name>
    <message>
        <source>Search for vehicles by image</source>
        <translation>以图搜车</translation>
    </message>
    <message>
        <source>Search for bodies by image</source>
        <translation>以图搜人体</translation>
    </message>
    <message>
        <source>Search for faces by image</source>
        <translation>以图搜人脸</translation>
    </message>
    <message>
        <source>No picture to search by</source>
        <translation>没有可用于搜索的图片</translation>
    </message>
    <message>
        <source>The picture cannot be shown.</source>
        <translation>无法显示该图片。</translation>
    </message>
    <message>
        <source>Captured at %1</source>
        <translation>抓拍时间：%1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2 pixels</source>
        <translation>图片：%1 x %2 像素</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>站点：%1</translation>
    </message>
    <message>
        <source>The local site matches no pictures, so there are no results.</source>
        <translation>本地站点没有匹配的图片，因此无搜索结果。</translation>
    </message>
</context>
<context>
    <name>Pages::CSettingsForm</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Failed to save the setting.</source>
        <translation>保存设置失败。</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Use only English letters, digits and symbols, no spaces.</source>
        <translation>只能使用英文字母、数字和符号，不能有空格。</translation>
    </message>
    <message>
        <source>The password must have %1 to %2 characters.</source>
        <translation>密码长度须为 %1 至 %2 个字符。</translation>
    </message>
    <message>
        <source>Use at least two of: a-z, A-Z, digits and symbols.</source>
        <translation>至少包含小写字母、大写字母、数字和符号中的两种。</translation>
    </message>
    <message>
        <source>The password must not contain the username.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
</context>
<context>
    <name>QAlarmLinkVideoContent</name>
    <message>
        <source>Do not show this pop-up again</source>
        <translation>不再显示此弹窗</translation>
    </message>
    <message>
        <source>Pause Refresh</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>显示列表</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Enable Talk</source>
        <translation>开启对讲</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>QIvsPicRuleDrawer</name>
    <message>
        <source>Detect Event</source>
        <translation>检测事件</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Failed Reason</source>
        <translation>失败原因</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Successfully sent the text-defined alarm.</source>
        <translation>文本报警发送成功。</translation>
    </message>
    <message>
        <source>Finished sending text-defined alarms. Successful: %1, Failed: %2. Click Details to view information on the errors.</source>
        <translation>文本报警发送完毕。成功：%1，失败：%2。点击“详情”查看错误信息。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Current Site</source>
        <translation>当前站点</translation>
    </message>
    <message>
        <source>Water Level (m)</source>
        <translation>水位（米）</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>Area Ratio of Floating Debris</source>
        <translation>漂浮物面积占比</translation>
    </message>
    <message>
        <source>Geofence</source>
        <translation>地理围栏</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>High Temperature Protection during Charging</source>
        <translation>充电高温保护</translation>
    </message>
    <message>
        <source>Low Temperature Protection during Charging</source>
        <translation>充电低温保护</translation>
    </message>
    <message>
        <source>Overcurrent Protection during Charging</source>
        <translation>充电过流保护</translation>
    </message>
    <message>
        <source>Cell Voltage Difference Fault Warning</source>
        <translation>电芯压差故障预警</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Battery Health Status</source>
        <translation>电池健康状态</translation>
    </message>
    <message>
        <source>Real-Time Power Generated</source>
        <translation>实时发电功率</translation>
    </message>
    <message>
        <source>Real-Time Power Consumed</source>
        <translation>实时用电功率</translation>
    </message>
    <message>
        <source>Remaining Battery Level</source>
        <translation>剩余电量</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>电池温度</translation>
    </message>
    <message>
        <source>Battery Fault</source>
        <translation>电池故障</translation>
    </message>
    <message>
        <source>Extended Info</source>
        <translation>扩展信息</translation>
    </message>
    <message>
        <source>Failed to open barrier remotely</source>
        <translation>远程开闸失败</translation>
    </message>
    <message>
        <source>Greater Than or Equal To</source>
        <translation>大于等于</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Alarm %2 was triggered on %1.</source>
        <translation>%1 触发了 %2 报警。</translation>
    </message>
    <message>
        <source>Maintenance Center</source>
        <translation>运维中心</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Failed to search for person details</source>
        <translation>查询人员详情失败</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>站点：</translation>
    </message>
</context>
<context>
    <name>QTemporaryDisarmDlg</name>
    <message>
        <source>Disarming Type</source>
        <translation>撤防类型</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>If you disable the alarm, all the users will not receive it.</source>
        <translation>禁用后，所有用户都将收不到该报警。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>If you ignore the alarm, you will not receive it.</source>
        <translation>忽略后，您将收不到该报警。</translation>
    </message>
    <message>
        <source>Disarming Mode</source>
        <translation>撤防方式</translation>
    </message>
    <message>
        <source>Disarm for a Period</source>
        <translation>按时长撤防</translation>
    </message>
    <message>
        <source>Disarm Until a Set Time</source>
        <translation>撤防至指定时间</translation>
    </message>
    <message>
        <source>Disarming Period</source>
        <translation>撤防时长</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>QuickCommandUI::CQuickCommandConfigDlg</name>
    <message>
        <source>Failed to get the quick command</source>
        <translation>获取快捷指令失败</translation>
    </message>
    <message>
        <source>Quick Commands</source>
        <translation>快捷指令</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Executed the quick command: %1</source>
        <translation>执行快捷指令：%1</translation>
    </message>
</context>
<context>
    <name>RMX::QCommon</name>
    <message>
        <source>Current Site</source>
        <translation>当前站点</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>In which town did you first go to school?</source>
        <translation>您最初在哪个城镇上学？</translation>
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation>您第一只宠物叫什么名字？</translation>
    </message>
    <message>
        <source>What was your favorite book as a child?</source>
        <translation>您小时候最喜欢哪本书？</translation>
    </message>
    <message>
        <source>What was the family name of your first manager?</source>
        <translation>您第一位上司姓什么？</translation>
    </message>
    <message>
        <source>Where did you spend your first holiday abroad?</source>
        <translation>您第一次出国度假去了哪里？</translation>
    </message>
    <message>
        <source>What was the first concert you went to?</source>
        <translation>您听的第一场演唱会是什么？</translation>
    </message>
    <message>
        <source>Which dish did you first learn to cook?</source>
        <translation>您学会做的第一道菜是什么？</translation>
    </message>
    <message>
        <source>What was the make of your first bicycle?</source>
        <translation>您第一辆自行车是什么牌子？</translation>
    </message>
</context>
<context>
    <name>UserLogical</name>
    <message>
        <source>Event Center</source>
        <translation>事件中心</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
</context>
<context>
    <name>Vicore::CAlarmNotifyWidget</name>
    <message>
        <source>New Alarms</source>
        <translation>新报警</translation>
    </message>
</context>
<context>
    <name>Vicore::CAlarmType</name>
    <message>
        <source>Type Deleted</source>
        <translation>类型已删除</translation>
    </message>
</context>
<context>
    <name>Vicore::CDownloadTaskManager</name>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>No downloads have been started.</source>
        <translation>尚未开始任何下载。</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>下载文件</translation>
    </message>
</context>
<context>
    <name>Vicore::CEntranceEventCenter</name>
    <message>
        <source>The barrier is already open.</source>
        <translation>道闸已开启。</translation>
    </message>
</context>
<context>
    <name>Vicore::CExportDlg</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder.</source>
        <translation>无法将文件保存到此文件夹。</translation>
    </message>
</context>
<context>
    <name>Vicore::CRecordCalendar</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Vicore::CRecordRangeDlg</name>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream 1</source>
        <translation>辅码流1</translation>
    </message>
    <message>
        <source>Sub Stream 2</source>
        <translation>辅码流2</translation>
    </message>
    <message>
        <source>All Streams</source>
        <translation>全部码流</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>The end time must be later than the start time.</source>
        <translation>结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>Channel name and time</source>
        <translation>通道名称和时间</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Remove Privacy Mask</source>
        <translation>去除隐私遮挡</translation>
    </message>
</context>
<context>
    <name>Vicore::CShareMessageManager</name>
    <message>
        <source>%1 shared the view &quot;%2&quot; with you.</source>
        <translation>%1 向您分享了视图“%2”。</translation>
    </message>
    <message>
        <source>%1 shared the favourite folder &quot;%2&quot; with you.</source>
        <translation>%1 向您分享了收藏夹“%2”。</translation>
    </message>
</context>
<context>
    <name>Vicore::CTimeAxisView</name>
    <message>
        <source>Locked by %1: %2 - %3</source>
        <translation>由 %1 锁定：%2 - %3</translation>
    </message>
</context>
<context>
    <name>Vicore::CTreeWnd</name>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
</context>
<context>
    <name>Vicore::CVerifyPasswordDlg</name>
    <message>
        <source>Verify Password</source>
        <translation>验证密码</translation>
    </message>
    <message>
        <source>Please enter your password to continue.</source>
        <translation>请输入密码以继续。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Password verification failed</source>
        <translation>密码验证失败</translation>
    </message>
</context>
<context>
    <name>Vicore::CVerifyPasswordManager</name>
    <message>
        <source>Incorrect username or password. %1 attempts left before the account locks for %2 minutes.</source>
        <translation>用户名或密码错误。还可尝试 %1 次，之后账号将锁定 %2 分钟。</translation>
    </message>
    <message>
        <source>You have entered wrong password too many times.</source>
        <translation>密码错误次数过多。</translation>
    </message>
    <message>
        <source>The client will be locked for %1 sec.</source>
        <translation>客户端将锁定 %1 秒。</translation>
    </message>
</context>
<context>
    <name>Vicore::CVideoColorAdjustCtrl</name>
    <message>
        <source>Adjust Local Image</source>
        <translation>本地图像调节</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
</context>
<context>
    <name>Vicore::QFishEyeShowModelDlg</name>
    <message>
        <source>Original</source>
        <translation>原始画面</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>Double Panorama</source>
        <translation>双全景</translation>
    </message>
    <message>
        <source>Panorama + 1</source>
        <translation>全景+1</translation>
    </message>
    <message>
        <source>Panorama + 3</source>
        <translation>全景+3</translation>
    </message>
    <message>
        <source>4 Views</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Original + 3</source>
        <translation>原始+3</translation>
    </message>
    <message>
        <source>Original + 8</source>
        <translation>原始+8</translation>
    </message>
</context>
<context>
    <name>Vicore::QPlaybackProgressModule</name>
    <message>
        <source>Go to Date and Time</source>
        <translation>跳转到日期和时间</translation>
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
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Cut Video</source>
        <translation>剪辑录像</translation>
    </message>
    <message>
        <source>Lock Video</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>Add Video Clip</source>
        <translation>添加录像片段</translation>
    </message>
</context>
<context>
    <name>Vicore::QSplitProcShowModelDlg</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>Vicore::QTalkMediaTranDlg</name>
    <message>
        <source>Talk Settings</source>
        <translation>对讲设置</translation>
    </message>
    <message>
        <source>Sampling Frequency</source>
        <translation>采样频率</translation>
    </message>
    <message>
        <source>Sampling Bits</source>
        <translation>采样位数</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Vicore::UserDefinedSlider</name>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyBrowserTabBar</name>
    <message>
        <source>New Tab</source>
        <translation>新标签页</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyCustomDialog</name>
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
    <name>WYGUI::WyDesktop</name>
    <message>
        <source>Failed to open the folder %1.</source>
        <translation>打开文件夹%1失败。</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyDialogTitle</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyEmptyPage</name>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyFileUpload</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyMessageBox</name>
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
    <name>WYGUI::WyMessageNotify</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyNoticeCard</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyNotifyCenter</name>
    <message>
        <source>Notification Center</source>
        <translation>通知中心</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>暂无通知</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyPageCtrl</name>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyPasswordEdit</name>
    <message>
        <source>Hide Password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyPasswordStrength</name>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>WYGUI::WySaveFileDialog</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
</context>
<context>
    <name>WYGUI::WySearchEdit</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>WYGUI::WyWaitDialog</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候…</translation>
    </message>
</context>
<context>
    <name>WebBusinessModule::CCallFlow</name>
    <message>
        <source>Failed to end the video call</source>
        <translation>结束可视对讲失败</translation>
    </message>
    <message>
        <source>Failed to modify video intercom status</source>
        <translation>修改可视对讲状态失败</translation>
    </message>
    <message>
        <source>Failed to decline call invitation</source>
        <translation>拒绝呼叫邀请失败</translation>
    </message>
    <message>
        <source>Failed to cancel the video call</source>
        <translation>取消可视对讲失败</translation>
    </message>
    <message>
        <source>Failed to get call invitation information</source>
        <translation>获取呼叫邀请信息失败</translation>
    </message>
    <message>
        <source>Failed to turn on the sound</source>
        <translation>打开声音失败</translation>
    </message>
    <message>
        <source>Failed to get the volume</source>
        <translation>获取音量失败</translation>
    </message>
    <message>
        <source>Failed to set the volume</source>
        <translation>设置音量失败</translation>
    </message>
</context>
<context>
    <name>WebBusinessModule::CPortraLinkageElevatorWidget</name>
    <message>
        <source>Unlock and Grant Lift Control Permissions</source>
        <translation>开门并授予梯控权限</translation>
    </message>
    <message>
        <source>%1 Building %2 Unit</source>
        <translation>%1 栋 %2 单元</translation>
    </message>
    <message>
        <source>Please enter room number.</source>
        <translation>请输入房间号。</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
</context>
<context>
    <name>WebBusinessModule::CVTCallByParkinglotDlg</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Portra Video</source>
        <translation>门口机视频</translation>
    </message>
    <message>
        <source>Entrance/Exit Video</source>
        <translation>出入口视频</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Open Barrier</source>
        <translation>开闸</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒接</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>The plate number must not exceed %1 characters.</source>
        <translation>车牌号不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Special characters &lt; or &gt; are not allowed.</source>
        <translation>不允许输入特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>正在呼叫</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>通话已结束</translation>
    </message>
    <message>
        <source>Failed to answer the call</source>
        <translation>接听失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Device information not found.</source>
        <translation>未找到设备信息。</translation>
    </message>
    <message>
        <source>is calling you</source>
        <translation>正在呼叫您</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>The device you are trying to call is offline.</source>
        <translation>您呼叫的设备不在线。</translation>
    </message>
    <message>
        <source>Failed to start video call</source>
        <translation>发起可视对讲失败</translation>
    </message>
    <message>
        <source>The number you are trying to call does not exist.</source>
        <translation>您呼叫的号码不存在。</translation>
    </message>
    <message>
        <source>You have no device permission.</source>
        <translation>您没有该设备的权限。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>No permission to operate</source>
        <translation>无操作权限</translation>
    </message>
    <message>
        <source>Please enter Plate No.</source>
        <translation>请输入车牌号</translation>
    </message>
</context>
<context>
    <name>WebBusinessModule::CVTCallDialog</name>
    <message>
        <source>Failed to start video call</source>
        <translation>发起可视对讲失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The number you are trying to call does not exist.</source>
        <translation>您呼叫的号码不存在。</translation>
    </message>
    <message>
        <source>Failed to answer the call</source>
        <translation>接听失败</translation>
    </message>
    <message>
        <source>Device information not found.</source>
        <translation>未找到设备信息。</translation>
    </message>
    <message>
        <source>is calling you</source>
        <translation>正在呼叫您</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>正在呼叫</translation>
    </message>
    <message>
        <source>The device you are trying to call is offline.</source>
        <translation>您呼叫的设备不在线。</translation>
    </message>
    <message>
        <source>Call: Called number %1</source>
        <translation>呼叫：呼叫号码 %1</translation>
    </message>
    <message>
        <source>The forward number you called does not exist.</source>
        <translation>您呼叫的转接号码不存在。</translation>
    </message>
    <message>
        <source>The device has been deleted. Call ended.</source>
        <translation>设备已被删除，通话结束。</translation>
    </message>
    <message>
        <source>Device permission has been changed. Call ended.</source>
        <translation>设备权限已变更，通话结束。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒接</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>通话已结束</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <translation>设备忙。</translation>
    </message>
</context>
<context>
    <name>WindowModule::BrowserWnd</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Only %1 pages can be opened at most. Please close other pages first.</source>
        <translation>最多只能打开 %1 个页面，请先关闭其他页面。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CANPRControl</name>
    <message>
        <source>RTSP abnormally disconnected from the client</source>
        <translation>RTSP与客户端异常断开</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>正在请求…</translation>
    </message>
</context>
<context>
    <name>WindowModule::CAudioSettingDialog</name>
    <message>
        <source>Play Times</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>播放音频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>WindowModule::CAudioStateWgt</name>
    <message>
        <source>Talking</source>
        <translation>正在对讲</translation>
    </message>
    <message>
        <source>Broadcasting</source>
        <translation>正在广播</translation>
    </message>
</context>
<context>
    <name>WindowModule::CBasePlaybackCtrlBar</name>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Previous One</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Single Frame Backward</source>
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>单帧播放</translation>
    </message>
    <message>
        <source>Next One</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Slow Down</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pause Backward Play</source>
        <translation>暂停倒放</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>暂停同步</translation>
    </message>
</context>
<context>
    <name>WindowModule::CBaseVideoControl</name>
    <message>
        <source>Failed to play the audio. Please obtain the required permissions to play it.</source>
        <translation>播放音频失败，请先获取播放权限。</translation>
    </message>
    <message>
        <source>The file storage path does not exist. Please check.</source>
        <translation>文件存储路径不存在，请检查。</translation>
    </message>
    <message>
        <source>Successfully Sent</source>
        <translation>发送成功</translation>
    </message>
    <message>
        <source>Failed to send the synchronization. Please check whether the device is online.</source>
        <translation>同步发送失败，请检查设备是否在线。</translation>
    </message>
    <message>
        <source>Failed to Send.</source>
        <translation>发送失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CBaseVideoWnd</name>
    <message>
        <source>Failed to enable fisheye.</source>
        <translation>开启鱼眼失败。</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation</source>
        <translation>您没有执行此操作的权限</translation>
    </message>
    <message>
        <source>Failed to set the audio input.</source>
        <translation>设置音频输入失败。</translation>
    </message>
    <message>
        <source>Failed to switch to Movix overlay.</source>
        <translation>切换到Movix叠加失败。</translation>
    </message>
    <message>
        <source>Failed to switch to AI overlay.</source>
        <translation>切换到智能叠加失败。</translation>
    </message>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>The device does not support removal of privacy mask.</source>
        <translation>设备不支持去除隐私遮挡。</translation>
    </message>
    <message>
        <source>Successfully saved video.</source>
        <translation>录像保存成功。</translation>
    </message>
    <message>
        <source>Failed to add the tag</source>
        <translation>添加标签失败</translation>
    </message>
    <message>
        <source>Does not support cascading of devices.</source>
        <translation>不支持级联设备。</translation>
    </message>
    <message>
        <source>Set fisheye parameter failed.</source>
        <translation>设置鱼眼参数失败。</translation>
    </message>
    <message>
        <source>Performing Fyndra...Please wait.</source>
        <translation>正在执行Fyndra，请稍候…</translation>
    </message>
</context>
<context>
    <name>WindowModule::CBaseWndMenu</name>
    <message>
        <source>Select Audio Input</source>
        <translation>选择音频输入</translation>
    </message>
    <message>
        <source>Start Remote Recording</source>
        <translation>开始远程录像</translation>
    </message>
    <message>
        <source>Stop Remote Recording</source>
        <translation>停止远程录像</translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>Detailed Tag</source>
        <translation>详细标签</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Set as Alarm Window</source>
        <translation>设为报警窗口</translation>
    </message>
    <message>
        <source>Remove as Alarm Window</source>
        <translation>取消报警窗口</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <source>Enable Linkage Tracking</source>
        <translation>开启联动跟踪</translation>
    </message>
    <message>
        <source>Disable Linkage Tracking</source>
        <translation>关闭联动跟踪</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>视频调节</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Audio and Light Control</source>
        <translation>声光控制</translation>
    </message>
    <message>
        <source>Device Intercom</source>
        <translation>设备对讲</translation>
    </message>
    <message>
        <source>Installation Mode</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Fisheye View</source>
        <translation>鱼眼视图</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>POS Overlay</source>
        <translation>POS叠加</translation>
    </message>
    <message>
        <source>Set POS Style</source>
        <translation>设置POS样式</translation>
    </message>
    <message>
        <source>Playback on Video Wall</source>
        <translation>回放上墙</translation>
    </message>
    <message>
        <source>Stop decoding to wall</source>
        <translation>停止上墙</translation>
    </message>
    <message>
        <source>AI Overlay</source>
        <translation>智能叠加</translation>
    </message>
    <message>
        <source>Movix Overlay</source>
        <translation>Movix叠加</translation>
    </message>
    <message>
        <source>Enable Video Privacy Protection</source>
        <translation>开启视频隐私保护</translation>
    </message>
    <message>
        <source>Disable Video Privacy Protection</source>
        <translation>关闭视频隐私保护</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
    <message>
        <source>Live Video Preview</source>
        <translation>实时视频预览</translation>
    </message>
    <message>
        <source>Live Image Preview</source>
        <translation>实时图片预览</translation>
    </message>
    <message>
        <source>Start Image Overlay</source>
        <translation>开启图片叠加</translation>
    </message>
    <message>
        <source>Stop Image Overlay</source>
        <translation>关闭图片叠加</translation>
    </message>
    <message>
        <source>Remotely Open Barrier</source>
        <translation>远程开闸</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Close Others</source>
        <translation>关闭其他</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>IPSpeaker</source>
        <translation>网络音箱</translation>
    </message>
    <message>
        <source>Voxlane</source>
        <translation>群组对讲</translation>
    </message>
    <message>
        <source>Panoramic Splicing</source>
        <translation>全景拼接</translation>
    </message>
    <message>
        <source>Audio 1</source>
        <translation>音频1</translation>
    </message>
    <message>
        <source>Audio 2</source>
        <translation>音频2</translation>
    </message>
    <message>
        <source>Audio Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream 1</source>
        <translation>辅码流1</translation>
    </message>
    <message>
        <source>Sub Stream 2</source>
        <translation>辅码流2</translation>
    </message>
    <message>
        <source>Real-time Play Priority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Fluency Priority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>Balance Priority</source>
        <translation>均衡优先</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Adjust Local Image</source>
        <translation>本地图像调节</translation>
    </message>
    <message>
        <source>Adjust Device Image Parameter</source>
        <translation>设备图像参数调节</translation>
    </message>
    <message>
        <source>Video Enhancement</source>
        <translation>视频增强</translation>
    </message>
    <message>
        <source>Wall Mount</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Ceiling Mount</source>
        <translation>顶装</translation>
    </message>
    <message>
        <source>Ground Mount</source>
        <translation>地装</translation>
    </message>
    <message>
        <source>Add This Channel</source>
        <translation>添加此通道</translation>
    </message>
    <message>
        <source>Add All Channels</source>
        <translation>添加全部通道</translation>
    </message>
    <message>
        <source>Rule Overlay</source>
        <translation>规则叠加</translation>
    </message>
    <message>
        <source>Bounding Box Overlay</source>
        <translation>目标框叠加</translation>
    </message>
    <message>
        <source>Area Overlay</source>
        <translation>区域叠加</translation>
    </message>
    <message>
        <source>Trajectory Overlay</source>
        <translation>轨迹叠加</translation>
    </message>
    <message>
        <source>Movix Bounding Box Overlay</source>
        <translation>Movix目标框叠加</translation>
    </message>
</context>
<context>
    <name>WindowModule::CCustomBtnPtzStatus</name>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>WindowModule::CCustomBtnWidget</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>WindowModule::CDeviceTalk</name>
    <message>
        <source>ONVIF protocol access devices do not support intercom.</source>
        <translation>通过ONVIF协议接入的设备不支持对讲。</translation>
    </message>
    <message>
        <source>Client is broadcasting</source>
        <translation>客户端正在广播</translation>
    </message>
    <message>
        <source>Other device is using audio talk.</source>
        <translation>其他设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Does not support cascading of devices.</source>
        <translation>不支持级联设备。</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Recommended Parameters:</source>
        <translation>推荐参数：</translation>
    </message>
    <message>
        <source>Sampling Frequency: %1</source>
        <translation>采样频率：%1</translation>
    </message>
    <message>
        <source>Sampling Bits: %1</source>
        <translation>采样位数：%1</translation>
    </message>
    <message>
        <source>Audio Format: %1</source>
        <translation>音频格式：%1</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>The corresponding resource could not be found or you do not have permission to access the resource.</source>
        <translation>未找到对应资源，或您没有访问该资源的权限。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CDeviceTalkDialog</name>
    <message>
        <source>Calling %1</source>
        <translation>正在呼叫 %1</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在连接，请稍候…</translation>
    </message>
    <message>
        <source>Connection failed. Click the button to call again.</source>
        <translation>连接失败，请点击按钮重新呼叫。</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
</context>
<context>
    <name>WindowModule::CDoorCardWgt</name>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
</context>
<context>
    <name>WindowModule::CDoorControl</name>
    <message>
        <source>Failed to control door</source>
        <translation>控门失败</translation>
    </message>
</context>
<context>
    <name>WindowModule::CDoorWnd</name>
    <message>
        <source>Channel %1 is offline</source>
        <translation>通道 %1 不在线</translation>
    </message>
</context>
<context>
    <name>WindowModule::CEmapWnd</name>
    <message>
        <source>Client is broadcasting</source>
        <translation>客户端正在广播</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Other device is using audio talk.</source>
        <translation>其他设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Failed to enable broadcast.</source>
        <translation>开启广播失败。</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>Abnormal voice talk.</source>
        <translation>语音对讲异常。</translation>
    </message>
    <message>
        <source>Started voice talk on %1</source>
        <translation>开启 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Stopped voice talk on %1</source>
        <translation>停止 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Started broadcasting on %1</source>
        <translation>开启 %1 的广播</translation>
    </message>
    <message>
        <source>Stopped broadcasting on %1</source>
        <translation>停止 %1 的广播</translation>
    </message>
    <message>
        <source>Close the window to end talk.</source>
        <translation>关闭窗口即可结束对讲。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CEmapWndToolBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WindowModule::CEntranceControl</name>
    <message>
        <source>In</source>
        <translation>入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Allowlist</source>
        <translation>允许名单</translation>
    </message>
    <message>
        <source>Blocklist</source>
        <translation>禁止名单</translation>
    </message>
    <message>
        <source>Temporary Vehicle</source>
        <translation>临时车</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
</context>
<context>
    <name>WindowModule::CExchangeStreamWgt</name>
    <message>
        <source>Switching to main stream. Please wait...</source>
        <translation>正在切换到主码流，请稍候…</translation>
    </message>
    <message>
        <source>Switching to sub stream 1. Please wait...</source>
        <translation>正在切换到辅码流1，请稍候…</translation>
    </message>
    <message>
        <source>Switching to sub stream 2. Please wait...</source>
        <translation>正在切换到辅码流2，请稍候…</translation>
    </message>
</context>
<context>
    <name>WindowModule::CIPSpeakerOperationWgt</name>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>播放音频</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>WindowModule::CIPSpeakerWgt</name>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>播放音频</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Close the window to end talk.</source>
        <translation>关闭窗口即可结束对讲。</translation>
    </message>
    <message>
        <source>Client is broadcasting</source>
        <translation>客户端正在广播</translation>
    </message>
    <message>
        <source>Other device is using audio talk.</source>
        <translation>其他设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Failed to enable broadcast.</source>
        <translation>开启广播失败。</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>Abnormal voice talk.</source>
        <translation>语音对讲异常。</translation>
    </message>
    <message>
        <source>Started voice talk on %1</source>
        <translation>开启 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Stopped voice talk on %1</source>
        <translation>停止 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Started broadcasting on %1</source>
        <translation>开启 %1 的广播</translation>
    </message>
    <message>
        <source>Stopped broadcasting on %1</source>
        <translation>停止 %1 的广播</translation>
    </message>
    <message>
        <source>Failed to get the volume.</source>
        <translation>获取音量失败。</translation>
    </message>
    <message>
        <source>Failed to configure the microphone volume.</source>
        <translation>设置麦克风音量失败。</translation>
    </message>
    <message>
        <source>Failed to configure the speaker volume.</source>
        <translation>设置扬声器音量失败。</translation>
    </message>
    <message>
        <source>Failed to get the audio list.</source>
        <translation>获取音频列表失败。</translation>
    </message>
    <message>
        <source>Successfully played the audio on channel %1.</source>
        <translation>通道 %1 播放音频成功。</translation>
    </message>
    <message>
        <source>Failed to play</source>
        <translation>播放失败</translation>
    </message>
</context>
<context>
    <name>WindowModule::CIPSpeakerWnd</name>
    <message>
        <source>Channel %1 is offline</source>
        <translation>通道 %1 不在线</translation>
    </message>
</context>
<context>
    <name>WindowModule::CLinkChannelWgt</name>
    <message>
        <source>Linked Channels</source>
        <translation>关联通道</translation>
    </message>
</context>
<context>
    <name>WindowModule::CLocalVideoWnd</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>WindowModule::COnvifFisheyeConfigPop</name>
    <message>
        <source>Center Calibration</source>
        <translation>中心校准</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Pixmap Load this capture failed.</source>
        <translation>加载抓图失败。</translation>
    </message>
    <message>
        <source>Detected that the current location is too far away from the central point. Please recalibrate for accuracy.</source>
        <translation>检测到当前位置距中心点过远，请重新校准以保证精度。</translation>
    </message>
    <message>
        <source>Config failed,Save parameter to local failed.</source>
        <translation>配置失败，参数保存到本地失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPOSDetailScene</name>
    <message>
        <source>The position of POS receipt can be moved by dragging the mouse.</source>
        <translation>拖动鼠标可移动POS小票的位置。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPOSVideoOverlapConfigCtrl</name>
    <message>
        <source>Page Turning</source>
        <translation>翻页</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>深天蓝色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>POS Style Settings</source>
        <translation>POS样式设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Overlap Mode</source>
        <translation>叠加方式</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Background Transparency</source>
        <translation>背景透明度</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackControl</name>
    <message>
        <source>The file storage path does not exist. Please check.</source>
        <translation>文件存储路径不存在，请检查。</translation>
    </message>
    <message>
        <source>Failed to capture snapshot.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Failed to take continuous snapshot</source>
        <translation>连续抓图失败</translation>
    </message>
    <message>
        <source>Failed to capture images. You do not have permission to perform this operation.</source>
        <translation>抓图失败，您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Snapshot captured.</source>
        <translation>抓图成功。</translation>
    </message>
    <message>
        <source>Continuous snapshot successful.</source>
        <translation>连续抓图成功。</translation>
    </message>
    <message>
        <source>Failed to save videos to the local PC. You do not have permission to perform this operation.</source>
        <translation>录像保存到本地失败，您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>You cannot open local video when playing backwards.</source>
        <translation>倒放时无法打开本地录像。</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Failed to obtain the linked channel</source>
        <translation>获取关联通道失败</translation>
    </message>
    <message>
        <source>Successfully tagged.</source>
        <translation>添加标签成功。</translation>
    </message>
    <message>
        <source>Failed to add the tag</source>
        <translation>添加标签失败</translation>
    </message>
    <message>
        <source>Failed to delete the tag</source>
        <translation>删除标签失败</translation>
    </message>
    <message>
        <source>Failed to lock: Invalid lock range.</source>
        <translation>锁定失败：锁定范围无效。</translation>
    </message>
    <message>
        <source>Does not support cascading of devices.</source>
        <translation>不支持级联设备。</translation>
    </message>
    <message>
        <source>The lock video marking has been deleted by another user.</source>
        <translation>该录像锁定标记已被其他用户删除。</translation>
    </message>
    <message>
        <source>Failed to lock video</source>
        <translation>锁定录像失败</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>开始录像失败</translation>
    </message>
    <message>
        <source>Failed to stop playback</source>
        <translation>停止回放失败</translation>
    </message>
    <message>
        <source>Successfully saved video.</source>
        <translation>录像保存成功。</translation>
    </message>
    <message>
        <source>Failed to start local playback.</source>
        <translation>开始本地回放失败。</translation>
    </message>
    <message>
        <source>Started playing the video: Device name [%1], device IP [%2], channel name [%3], channel number [%4], video start time [%5]</source>
        <translation>开始回放录像：设备名称[%1]，设备IP[%2]，通道名称[%3]，通道号[%4]，录像开始时间[%5]</translation>
    </message>
    <message>
        <source>Stopped playing the video: Device name [%1], device IP [%2], channel name [%3], channel number [%4], video end time [%5]</source>
        <translation>停止回放录像：设备名称[%1]，设备IP[%2]，通道名称[%3]，通道号[%4]，录像结束时间[%5]</translation>
    </message>
    <message>
        <source>No videos</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>%1 %2. %3 %4. %5</source>
        <translation>%1%2。%3%4。%5</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Failed to perform smart search</source>
        <translation>智能搜索失败</translation>
    </message>
    <message>
        <source>IVS motion detection video search is complete.</source>
        <translation>IVS动检录像搜索完成。</translation>
    </message>
    <message>
        <source>IVS motion detection video is empty.</source>
        <translation>IVS动检录像为空。</translation>
    </message>
    <message>
        <source>Failed to get the thumbnail</source>
        <translation>获取缩略图失败</translation>
    </message>
    <message>
        <source>Start Video on Wall</source>
        <translation>开始录像上墙</translation>
    </message>
    <message>
        <source>Stop decoding to wall</source>
        <translation>停止上墙</translation>
    </message>
    <message>
        <source>Association failed. The video file is an encrypted file and the system currently does not support association.</source>
        <translation>关联失败：该录像文件已加密，系统暂不支持关联。</translation>
    </message>
    <message>
        <source>Successfully linked the video to the emergency.</source>
        <translation>录像已成功关联到该应急事件。</translation>
    </message>
    <message>
        <source>System exception.</source>
        <translation>系统异常。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackMenu</name>
    <message>
        <source>Open Crowd Distribution Map</source>
        <translation>打开人群分布图</translation>
    </message>
    <message>
        <source>Close Crowd Distribution Map</source>
        <translation>关闭人群分布图</translation>
    </message>
    <message>
        <source>Enable Vehicle Density</source>
        <translation>开启车辆密度</translation>
    </message>
    <message>
        <source>Disable Vehicle Density</source>
        <translation>关闭车辆密度</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackTvWallWnd</name>
    <message>
        <source>Select a Channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>通道列表</translation>
    </message>
    <message>
        <source>Window List</source>
        <translation>窗口列表</translation>
    </message>
    <message>
        <source>Cascading is not supported.</source>
        <translation>不支持级联。</translation>
    </message>
    <message>
        <source>Unable to connect the client to the display control device. You do not have permission for Client Connect to Device Directly.</source>
        <translation>无法连接客户端与显控设备：您没有“客户端直连设备”权限。</translation>
    </message>
    <message>
        <source>Failed to log in to the device.</source>
        <translation>登录设备失败。</translation>
    </message>
    <message>
        <source>Decco splicing screen does not support playback on video wall.</source>
        <translation>Decco拼接屏不支持回放上墙。</translation>
    </message>
    <message>
        <source>Please select a window first.</source>
        <translation>请先选择窗口。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackWnd</name>
    <message>
        <source>The corresponding resource could not be found or you do not have permission to access the resource.</source>
        <translation>未找到对应资源，或您没有访问该资源的权限。</translation>
    </message>
    <message>
        <source>The device woke up. You can search for videos again.</source>
        <translation>设备已唤醒，可以重新搜索录像。</translation>
    </message>
    <message>
        <source>The device is offline. This might be because the battery is too low or there is no mobile data traffic.</source>
        <translation>设备不在线，可能是电量过低或移动数据流量不足。</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>无效文件</translation>
    </message>
    <message>
        <source>No videos</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Enable Smart Search</source>
        <translation>开启智能搜索</translation>
    </message>
    <message>
        <source>Failed to decode and send the video to the video wall. The video might be encrypted.</source>
        <translation>解码上墙失败，录像可能已加密。</translation>
    </message>
    <message>
        <source>Failed to search for Bodra videos. Please go to the Sondra module to view the videos.</source>
        <translation>搜索Bodra录像失败，请到Sondra模块查看录像。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Out of memory. Cannot play back video.</source>
        <translation>内存不足，无法回放录像。</translation>
    </message>
    <message>
        <source>Failed to capture snapshot.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>The image size must not exceed 4 MB. Please select again.</source>
        <translation>图片大小不能超过4 MB，请重新选择。</translation>
    </message>
    <message>
        <source>The image is larger than 1,000 * 1,000 px. Please select again.</source>
        <translation>图片尺寸超过1,000 * 1,000像素，请重新选择。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackWndBottomBar</name>
    <message>
        <source>Location on the map</source>
        <translation>地图定位</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Detailed Tag</source>
        <translation>详细标签</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPlaybackWndToolBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Visual Tracking</source>
        <translation>视觉跟踪</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPreviewControl</name>
    <message>
        <source>Failed to save videos to the local PC. You do not have permission to perform this operation.</source>
        <translation>录像保存到本地失败，您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>Failed to capture images. You do not have permission to perform this operation.</source>
        <translation>抓图失败，您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>Failed to add the tag</source>
        <translation>添加标签失败</translation>
    </message>
    <message>
        <source>Successfully created the tag, but the linked video could not be located. No video storage plan was configured for the channel.</source>
        <translation>标签添加成功，但无法定位联动录像：该通道未配置录像计划。</translation>
    </message>
    <message>
        <source>Successfully tagged.</source>
        <translation>添加标签成功。</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>PTZ failed to move upwards</source>
        <translation>云台向上转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move downwards</source>
        <translation>云台向下转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the left</source>
        <translation>云台向左转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the right</source>
        <translation>云台向右转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the upper left</source>
        <translation>云台向左上转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the lower left</source>
        <translation>云台向左下转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the upper right</source>
        <translation>云台向右上转动失败</translation>
    </message>
    <message>
        <source>PTZ failed to move to the lower right</source>
        <translation>云台向右下转动失败</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1.</source>
        <translation>云台已被用户 %1 锁定。</translation>
    </message>
    <message>
        <source>PTZ is locked by user %1 in lower domain %2.</source>
        <translation>云台已被下级域 %2 的用户 %1 锁定。</translation>
    </message>
    <message>
        <source>The device does not support washing.</source>
        <translation>设备不支持清洗。</translation>
    </message>
    <message>
        <source>Operation successful.</source>
        <translation>操作成功。</translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Started Preview: Device Name[%1]; Device IP[%2]; Channel Name[%3]; Channel No.[%4]</source>
        <translation>开始预览：设备名称[%1]；设备IP[%2]；通道名称[%3]；通道号[%4]</translation>
    </message>
    <message>
        <source>Ended radar live view: Device name [%1]; device IP [%2]; channel name [%3]; channel number [%4]</source>
        <translation>结束雷达预览：设备名称[%1]；设备IP[%2]；通道名称[%3]；通道号[%4]</translation>
    </message>
    <message>
        <source>Stopped Preview: Device Name[%1]; Device IP[%2]; Channel Name[%3]; Channel No.[%4]</source>
        <translation>停止预览：设备名称[%1]；设备IP[%2]；通道名称[%3]；通道号[%4]</translation>
    </message>
    <message>
        <source>The preset time of audio talk of %1 has passed. Audio talk will be stopped automatically.</source>
        <translation>%1 的预设对讲时长已到，对讲将自动停止。</translation>
    </message>
    <message>
        <source>Abnormal voice talk.</source>
        <translation>语音对讲异常。</translation>
    </message>
    <message>
        <source>Started voice talk on %1</source>
        <translation>开启 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Stopped voice talk on %1</source>
        <translation>停止 %1 的语音对讲</translation>
    </message>
    <message>
        <source>Started broadcasting on %1</source>
        <translation>开启 %1 的广播</translation>
    </message>
    <message>
        <source>Stopped broadcasting on %1</source>
        <translation>停止 %1 的广播</translation>
    </message>
    <message>
        <source>Failed to get the audio list.</source>
        <translation>获取音频列表失败。</translation>
    </message>
    <message>
        <source>Failed to play</source>
        <translation>播放失败</translation>
    </message>
    <message>
        <source>Successfully played the audio on channel %1.</source>
        <translation>通道 %1 播放音频成功。</translation>
    </message>
    <message>
        <source>Failed to obtain the linked channel</source>
        <translation>获取关联通道失败</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPreviewMenu</name>
    <message>
        <source>Open Crowd Distribution Map</source>
        <translation>打开人群分布图</translation>
    </message>
    <message>
        <source>Close Crowd Distribution Map</source>
        <translation>关闭人群分布图</translation>
    </message>
    <message>
        <source>Enable Vehicle Density</source>
        <translation>开启车辆密度</translation>
    </message>
    <message>
        <source>Disable Vehicle Density</source>
        <translation>关闭车辆密度</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPreviewWnd</name>
    <message>
        <source>Requesting...</source>
        <translation>正在请求…</translation>
    </message>
    <message>
        <source>Failed to request the video stream</source>
        <translation>请求视频流失败</translation>
    </message>
    <message>
        <source>The image stream of the channel has been opened in play window.</source>
        <translation>该通道的图片流已在播放窗口中打开。</translation>
    </message>
    <message>
        <source>%1 has no video stream</source>
        <translation>%1 无视频流</translation>
    </message>
    <message>
        <source>No images</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Failed to capture snapshot.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Snapshot captured.</source>
        <translation>抓图成功。</translation>
    </message>
    <message>
        <source>Continuous snapshot successful.</source>
        <translation>连续抓图成功。</translation>
    </message>
    <message>
        <source>Failed to take continuous snapshot</source>
        <translation>连续抓图失败</translation>
    </message>
    <message>
        <source>The file storage path does not exist. Please check.</source>
        <translation>文件存储路径不存在，请检查。</translation>
    </message>
    <message>
        <source>The video is being loaded. Please try again later.</source>
        <translation>视频正在加载，请稍后重试。</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>开始录像失败</translation>
    </message>
    <message>
        <source>Failed to stop recording</source>
        <translation>停止录像失败</translation>
    </message>
    <message>
        <source>Fisheye-PTZ smart tracking failed.</source>
        <translation>鱼眼云台智能跟踪失败。</translation>
    </message>
    <message>
        <source>Failed to capture fisheye snapshot.</source>
        <translation>鱼眼抓图失败。</translation>
    </message>
    <message>
        <source>Request video data timed out</source>
        <translation>请求视频数据超时</translation>
    </message>
    <message>
        <source>Device connection timed out.</source>
        <translation>设备连接超时。</translation>
    </message>
    <message>
        <source>No permission to operate</source>
        <translation>无操作权限</translation>
    </message>
    <message>
        <source>Failed to enable talk</source>
        <translation>开启对讲失败</translation>
    </message>
    <message>
        <source>Failed to stop audio talk</source>
        <translation>停止对讲失败</translation>
    </message>
    <message>
        <source>Failed to open audio</source>
        <translation>打开音频失败</translation>
    </message>
    <message>
        <source>Failed to create video file.</source>
        <translation>创建录像文件失败。</translation>
    </message>
    <message>
        <source>Insufficient device performance capacity. Please try again later.</source>
        <translation>设备性能不足，请稍后重试。</translation>
    </message>
    <message>
        <source>The device is offline. This might be because the battery is too low or there is no mobile data traffic.</source>
        <translation>设备不在线，可能是电量过低或移动数据流量不足。</translation>
    </message>
    <message>
        <source>Channel %1 is offline</source>
        <translation>通道 %1 不在线</translation>
    </message>
    <message>
        <source>Failed to play the video. It is not within the valid time period.</source>
        <translation>播放失败，当前不在有效时间段内。</translation>
    </message>
    <message>
        <source>Channel %1 has no sub stream 1 permission.</source>
        <translation>通道 %1 无辅码流1权限。</translation>
    </message>
    <message>
        <source>Channel %1 has no sub stream 2 permission.</source>
        <translation>通道 %1 无辅码流2权限。</translation>
    </message>
    <message>
        <source>Failed to switch to real-time(RT) priority mode.</source>
        <translation>切换到实时优先模式失败。</translation>
    </message>
    <message>
        <source>Failed to switch to fluency priority mode.</source>
        <translation>切换到流畅优先模式失败。</translation>
    </message>
    <message>
        <source>Failed to switch to balance priority mode.</source>
        <translation>切换到均衡模式失败。</translation>
    </message>
    <message>
        <source>Failed to switch to custom mode.</source>
        <translation>切换到自定义模式失败。</translation>
    </message>
    <message>
        <source>The image size must not exceed 4 MB. Please select again.</source>
        <translation>图片大小不能超过4 MB，请重新选择。</translation>
    </message>
    <message>
        <source>The image is larger than 1,000 * 1,000 px. Please select again.</source>
        <translation>图片尺寸超过1,000 * 1,000像素，请重新选择。</translation>
    </message>
    <message>
        <source>Failed to open audio.</source>
        <translation>打开音频失败。</translation>
    </message>
    <message>
        <source>Cannot open audio when in broadcasting.</source>
        <translation>广播时无法打开音频。</translation>
    </message>
    <message>
        <source>Cannot open audio when in talk.</source>
        <translation>对讲时无法打开音频。</translation>
    </message>
    <message>
        <source>Recommended Parameters:</source>
        <translation>推荐参数：</translation>
    </message>
    <message>
        <source>Sampling Frequency: %1</source>
        <translation>采样频率：%1</translation>
    </message>
    <message>
        <source>Sampling Bits: %1</source>
        <translation>采样位数：%1</translation>
    </message>
    <message>
        <source>Audio Format: %1</source>
        <translation>音频格式：%1</translation>
    </message>
    <message>
        <source>Retrieving video...</source>
        <translation>正在获取视频…</translation>
    </message>
    <message>
        <source>The corresponding resource could not be found or you do not have permission to access the resource.</source>
        <translation>未找到对应资源，或您没有访问该资源的权限。</translation>
    </message>
    <message>
        <source>Failed to switch to main stream</source>
        <translation>切换到主码流失败</translation>
    </message>
    <message>
        <source>Failed to switch to sub stream 1</source>
        <translation>切换到辅码流1失败</translation>
    </message>
    <message>
        <source>Failed to switch to sub stream 2</source>
        <translation>切换到辅码流2失败</translation>
    </message>
    <message>
        <source>The installation mode does not support snapshot</source>
        <translation>当前安装方式不支持抓图</translation>
    </message>
    <message>
        <source>ONVIF protocol access devices do not support intercom.</source>
        <translation>通过ONVIF协议接入的设备不支持对讲。</translation>
    </message>
    <message>
        <source>Failed to get channel formation.</source>
        <translation>获取通道信息失败。</translation>
    </message>
    <message>
        <source>Client is broadcasting</source>
        <translation>客户端正在广播</translation>
    </message>
    <message>
        <source>The client is currently using talk. If you want to use talk, please stop the current one first.</source>
        <translation>客户端正在对讲。如需发起新的对讲，请先停止当前对讲。</translation>
    </message>
    <message>
        <source>Device is in an audio talk.</source>
        <translation>设备正在语音对讲。</translation>
    </message>
    <message>
        <source>Does not support cascading of devices.</source>
        <translation>不支持级联设备。</translation>
    </message>
    <message>
        <source>Failed to capture snapshot:</source>
        <translation>抓图失败：</translation>
    </message>
    <message>
        <source>Out of memory. Cannot open video.</source>
        <translation>内存不足，无法打开视频。</translation>
    </message>
    <message>
        <source>Preview plug-in missing</source>
        <translation>缺少预览插件</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPreviewWndBottomBar</name>
    <message>
        <source>Location on the map</source>
        <translation>地图定位</translation>
    </message>
    <message>
        <source>Remotely Open Barrier</source>
        <translation>远程开闸</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Close Audio Call</source>
        <translation>关闭语音通话</translation>
    </message>
    <message>
        <source>Close alarm output for this channel</source>
        <translation>关闭本通道报警输出</translation>
    </message>
    <message>
        <source>Quick Tag</source>
        <translation>快速标签</translation>
    </message>
    <message>
        <source>Temporarily Disarm</source>
        <translation>临时撤防</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人</translation>
    </message>
    <message>
        <source>Motor Vehicle</source>
        <translation>机动车</translation>
    </message>
    <message>
        <source>Non-motor Vehicle</source>
        <translation>非机动车</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>WindowModule::CPreviewWndToolBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Return to the preset of the current point</source>
        <translation>返回当前点位的预置点</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>StopAudio</source>
        <translation>关闭音频</translation>
    </message>
    <message>
        <source>PlayAudio</source>
        <translation>打开音频</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
    <message>
        <source>Mouse Simulator</source>
        <translation>模拟鼠标</translation>
    </message>
    <message>
        <source>Visual Tracking</source>
        <translation>视觉跟踪</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Center Calibration</source>
        <translation>中心校准</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Home Position</source>
        <translation>看守位</translation>
    </message>
    <message>
        <source>Laser Ranging</source>
        <translation>激光测距</translation>
    </message>
</context>
<context>
    <name>WindowModule::CSearchListWidget</name>
    <message>
        <source>Search by Tripwire</source>
        <translation>按绊线搜索</translation>
    </message>
    <message>
        <source>Search by Area</source>
        <translation>按区域搜索</translation>
    </message>
    <message>
        <source>Search by Thumbnail</source>
        <translation>按缩略图搜索</translation>
    </message>
    <message>
        <source>Search by Movix</source>
        <translation>按Movix搜索</translation>
    </message>
</context>
<context>
    <name>WindowModule::CSleepDeviceMask</name>
    <message>
        <source>Wake Up</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>The device is running out of power and will be forced to put itself to sleep.</source>
        <translation>设备电量即将耗尽，将被强制进入休眠。</translation>
    </message>
    <message>
        <source>The device is asleep. Click the icon to wake it up.</source>
        <translation>设备已休眠，点击图标唤醒。</translation>
    </message>
    <message>
        <source>Waking up...</source>
        <translation>正在唤醒…</translation>
    </message>
</context>
<context>
    <name>WindowModule::CSleepMask</name>
    <message>
        <source>Failed to wake up device %1.</source>
        <translation>唤醒设备 %1 失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CSwitchVideoWgt</name>
    <message>
        <source>Switch Video</source>
        <translation>切换视频</translation>
    </message>
</context>
<context>
    <name>WindowModule::CSyncPlaybackControl</name>
    <message>
        <source>Failed to play the video of this channel in sync. No videos are available.</source>
        <translation>该通道同步播放失败：没有可用录像。</translation>
    </message>
    <message>
        <source>The video of this channel cannot be played in sync.</source>
        <translation>该通道的录像无法同步播放。</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>暂停同步</translation>
    </message>
</context>
<context>
    <name>WindowModule::CTagDialog</name>
    <message>
        <source>Add Video Tag</source>
        <translation>添加录像标签</translation>
    </message>
    <message>
        <source>Unable to locate the linked video. No video storage plan was configured for the channel that was tagged.</source>
        <translation>无法定位联动录像：被标记的通道未配置录像计划。</translation>
    </message>
    <message>
        <source>Time Before Tag</source>
        <translation>标签前时长</translation>
    </message>
    <message>
        <source>Time After Tag</source>
        <translation>标签后时长</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tagging Time</source>
        <translation>标记时间</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>添加人</translation>
    </message>
    <message>
        <source>Tag Object</source>
        <translation>标签对象</translation>
    </message>
    <message>
        <source>Cannot use special characters &lt; or &gt;.</source>
        <translation>不能使用特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>The name must not exceed %1 characters.</source>
        <translation>名称不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Remark must not exceed %1 characters.</source>
        <translation>备注不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Please enter tag name.</source>
        <translation>请输入标签名称。</translation>
    </message>
    <message>
        <source>The start and end time span is greater than 24 h</source>
        <translation>开始与结束时间跨度超过24小时</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>WindowModule::CUVSSWnd</name>
    <message>
        <source>The corresponding resource could not be found or you do not have permission to access the resource.</source>
        <translation>未找到对应资源，或您没有访问该资源的权限。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVideoColorAdjustCtrl</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Adjust Device Image Parameter</source>
        <translation>设备图像参数调节</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Failed to get the image parameter</source>
        <translation>获取图像参数失败</translation>
    </message>
    <message>
        <source>Failed to configure the image parameter</source>
        <translation>设置图像参数失败</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVideoIntercomCardWgt</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Close Audio Call</source>
        <translation>关闭语音通话</translation>
    </message>
    <message>
        <source>Open Video Call</source>
        <translation>开启视频通话</translation>
    </message>
    <message>
        <source>Close Video Call</source>
        <translation>关闭视频通话</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVideoIntercomControl</name>
    <message>
        <source>Failed to start video call</source>
        <translation>发起可视对讲失败</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>When users are logged in from multiple clients at the same time, video call becomes abnormal. To make sure the video call function works normally, we recommend disabling the multi-client login function in the User module.</source>
        <translation>同一用户在多个客户端同时登录时，可视对讲会出现异常。为保证可视对讲正常使用，建议在用户模块中关闭多客户端登录功能。</translation>
    </message>
    <message>
        <source>Video call service is offline.</source>
        <translation>视频通话服务已离线。</translation>
    </message>
    <message>
        <source>Failed to call. The device you are trying to call is already in another audio call.</source>
        <translation>呼叫失败：您呼叫的设备正在进行其他通话。</translation>
    </message>
    <message>
        <source>Device information not found.</source>
        <translation>未找到设备信息。</translation>
    </message>
    <message>
        <source>The device you are trying to call is offline.</source>
        <translation>您呼叫的设备不在线。</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>The number you are trying to call does not exist.</source>
        <translation>您呼叫的号码不存在。</translation>
    </message>
    <message>
        <source>Failed to cancel the video call</source>
        <translation>取消可视对讲失败</translation>
    </message>
    <message>
        <source>Failed to end the video call</source>
        <translation>结束可视对讲失败</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVideoIntercomWnd</name>
    <message>
        <source>Call ended</source>
        <translation>通话已结束</translation>
    </message>
    <message>
        <source>Failed to end the video call</source>
        <translation>结束可视对讲失败</translation>
    </message>
    <message>
        <source>Failed to modify video intercom status</source>
        <translation>修改可视对讲状态失败</translation>
    </message>
    <message>
        <source>Reconnecting video call service.</source>
        <translation>正在重连可视对讲服务。</translation>
    </message>
    <message>
        <source>Central video intercom service %1 is offline.</source>
        <translation>中心可视对讲服务 %1 已离线。</translation>
    </message>
    <message>
        <source>Distributed video intercom service %1 is offline.</source>
        <translation>分布式可视对讲服务 %1 已离线。</translation>
    </message>
    <message>
        <source>Failed to start video call</source>
        <translation>发起可视对讲失败</translation>
    </message>
    <message>
        <source>Failed to turn on the sound</source>
        <translation>打开声音失败</translation>
    </message>
    <message>
        <source>Failed to get the volume</source>
        <translation>获取音量失败</translation>
    </message>
    <message>
        <source>Failed to set the volume</source>
        <translation>设置音量失败</translation>
    </message>
    <message>
        <source>Failed to get call invitation information</source>
        <translation>获取呼叫邀请信息失败</translation>
    </message>
    <message>
        <source>Failed to decline call invitation</source>
        <translation>拒绝呼叫邀请失败</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>Prompt Message</source>
        <translation>提示信息</translation>
    </message>
    <message>
        <source>Are you sure you want to close all windows?</source>
        <translation>确定要关闭所有窗口吗？</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVideoWndToolBar</name>
    <message>
        <source>Stop Instant Playback</source>
        <translation>停止即时回放</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
</context>
<context>
    <name>WindowModule::CVolumeSettingDialog</name>
    <message>
        <source>Microphone Volume</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>Failed to get the volume.</source>
        <translation>获取音量失败。</translation>
    </message>
    <message>
        <source>Failed to configure the microphone volume.</source>
        <translation>设置麦克风音量失败。</translation>
    </message>
    <message>
        <source>Failed to configure the speaker volume.</source>
        <translation>设置扬声器音量失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CWillSleepMask</name>
    <message>
        <source>Continue Playing</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>It will enter sleep mode in %1 seconds.</source>
        <translation>将在 %1 秒后进入休眠模式。</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>WindowModule::CWindowManager</name>
    <message>
        <source>Start Remote Recording</source>
        <translation>开始远程录像</translation>
    </message>
    <message>
        <source>Failed to start remote recording</source>
        <translation>开始远程录像失败</translation>
    </message>
    <message>
        <source>Stop Remote Recording</source>
        <translation>停止远程录像</translation>
    </message>
    <message>
        <source>Failed to stop remote recording</source>
        <translation>停止远程录像失败</translation>
    </message>
    <message>
        <source>The PTZ is locked on the device and the control might be limited. Please unlock it first.</source>
        <translation>云台已在设备端锁定，控制可能受限，请先解锁。</translation>
    </message>
    <message>
        <source>Auto tracking: %1. Status: Enabled</source>
        <translation>自动跟踪：%1。状态：已启用</translation>
    </message>
    <message>
        <source>Auto tracking: %1. Status: Disabled</source>
        <translation>自动跟踪：%1。状态：已停用</translation>
    </message>
    <message>
        <source>Failed to enable remote recording. The mobile device does not support this function.</source>
        <translation>开启远程录像失败：移动设备不支持此功能。</translation>
    </message>
    <message>
        <source>No permissions.</source>
        <translation>无权限。</translation>
    </message>
    <message>
        <source>No video channel information.</source>
        <translation>无视频通道信息。</translation>
    </message>
    <message>
        <source>Out of memory. Cannot play back video.</source>
        <translation>内存不足，无法回放录像。</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>No available video wall devices.</source>
        <translation>没有可用的电视墙设备。</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>The channel is decoding. Please select other channels.</source>
        <translation>该通道正在解码，请选择其他通道。</translation>
    </message>
    <message>
        <source>Playback on video wall failed.</source>
        <translation>回放上墙失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::CWndBottomBar</name>
    <message>
        <source>Linked Channels</source>
        <translation>关联通道</translation>
    </message>
</context>
<context>
    <name>WindowModule::CWndRightBar</name>
    <message>
        <source>PgUp</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>Lock PTZ</source>
        <translation>锁定云台</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise among Preset Points</source>
        <translation>预置点巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>巡迹</translation>
    </message>
    <message>
        <source>Start rotation</source>
        <translation>开始旋转</translation>
    </message>
    <message>
        <source>Start wiper</source>
        <translation>开启雨刷</translation>
    </message>
    <message>
        <source>Turn on light</source>
        <translation>开灯</translation>
    </message>
    <message>
        <source>Unlock PTZ</source>
        <translation>解锁云台</translation>
    </message>
    <message>
        <source>Stop rotation</source>
        <translation>停止旋转</translation>
    </message>
    <message>
        <source>Stop wiper</source>
        <translation>关闭雨刷</translation>
    </message>
    <message>
        <source>Turn off light</source>
        <translation>关灯</translation>
    </message>
</context>
<context>
    <name>WindowModule::CaptureWaterMarkDlg</name>
    <message>
        <source>It must not exceed %1 characters.</source>
        <translation>不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Cannot use special characters &lt; or &gt;.</source>
        <translation>不能使用特殊字符 &lt; 或 &gt;。</translation>
    </message>
    <message>
        <source>Watermark Content</source>
        <translation>水印内容</translation>
    </message>
</context>
<context>
    <name>WindowModule::QAlarmManageAlarmOutListDlg</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Alarm Channel Name</source>
        <translation>报警通道名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WindowModule::QAlarmManageAudioLightListDlg</name>
    <message>
        <source>Audio and Light Control</source>
        <translation>声光控制</translation>
    </message>
    <message>
        <source>Audio and Light Channel Name</source>
        <translation>声光通道名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <source>Turn Off All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>The operation was successful, but failed on some channels.</source>
        <translation>操作成功，但部分通道失败。</translation>
    </message>
    <message>
        <source>Failure details are displayed below:</source>
        <translation>失败详情如下：</translation>
    </message>
</context>
<context>
    <name>WindowModule::QCustomSplitButton</name>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
</context>
<context>
    <name>WindowModule::QCustomSplitDlg</name>
    <message>
        <source>Custom Split</source>
        <translation>自定义分屏</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>保存失败。</translation>
    </message>
</context>
<context>
    <name>WindowModule::QCustomSplitWidget</name>
    <message>
        <source>Custom Split</source>
        <translation>自定义分屏</translation>
    </message>
</context>
<context>
    <name>WindowModule::WebTabWidget</name>
    <message>
        <source>Save Webpage</source>
        <translation>保存网页</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
</TS>
