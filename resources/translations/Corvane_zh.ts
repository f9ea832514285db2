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
</TS>
