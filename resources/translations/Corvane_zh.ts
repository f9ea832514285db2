<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>CClientPluginManager</name>
    <message>
        <source>The program cannot start because %1 is lost. Please reinstall this program to solve the problem.</source>
        <translation>丢失 %1，程序无法启动。请重新安装以解决此问题。</translation>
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
        <translation>无法连接服务地址。</translation>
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
        <translation>无法连接服务地址。</translation>
    </message>
</context>
<context>
    <name>Corvane::CServerAddressModel</name>
    <message>
        <source>Previously Used Servers</source>
        <translation>使用过的服务器</translation>
    </message>
    <message>
        <source>Auto Discovered Servers</source>
        <translation>自动发现的服务器</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>暂无服务器</translation>
    </message>
</context>
</TS>
