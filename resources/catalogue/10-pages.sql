-- A row for every module description in the folder @modules that says where its page is offered (docs/pages.md).
CREATE TEMP TABLE page AS
    SELECT substr(name, length(@modules) + 2, length(name) - length(@modules) - length('/.json')) AS id,
           CAST(data AS TEXT) AS description
    FROM fsdir(@modules) WHERE name LIKE '%.json';

INSERT INTO UIPlugin
    SELECT id, 'Pages.so', 1, coalesce(description ->> 'start', 0), coalesce(description ->> 'instances', 1) > 1
    FROM page WHERE description -> 'card' IS NOT NULL ORDER BY description ->> '$.card.place', id;

INSERT INTO ToolManagerPlugin
    SELECT id, 'Pages.so', coalesce(description ->> 'start', 0) FROM page WHERE description ->> 'tool' ORDER BY id;
