-- The plugin catalogue "ClientFramework". The build runs the files of this folder in name order, then adds a row
-- for each logical plugin. A name is a library's file name in the application folder.

CREATE TABLE LogicalPlugin (pluginID TEXT, name TEXT);
-- type 1 gets a card on the home page; start creates the page at login; sn, unless 0, is appended to widgetName.
CREATE TABLE UIPlugin (widgetName TEXT, name TEXT, type INTEGER, start INTEGER, sn INTEGER);
CREATE TABLE ToolManagerPlugin (widgetName TEXT, name TEXT, start INTEGER);
CREATE TABLE StylePlugin (pluginID TEXT, name TEXT, type INTEGER);

INSERT INTO StylePlugin VALUES ('WyStyle_Plugin', 'WyStyle_Plugin.so', 0);
