"use strict";

const MESSAGE_POLL_MS = 3000;
const $ = selector => document.querySelector(selector);
const element = (tag, properties, ...children) => {
    const node = Object.assign(document.createElement(tag), properties);
    node.append(...children);
    return node;
};

// Null, after showing why, when the server refuses.
async function request(name, body = {}) {
    const response = await fetch("/api/" + name, {method: "POST", body: JSON.stringify(body)}).catch(() => null);
    const succeeded = Boolean(response && response.ok);
    $("#error").hidden = succeeded;
    $("#error").textContent = response && response.status === 403 ? "No permissions." : "The request failed.";
    return succeeded ? response.json() : null;
}

// IP speakers

const rows = new Map();
const chosenRows = () => [...rows.values()].filter(row => row.check.checked);

function updateButtons() {
    $("#play").disabled = $("#stop").disabled = chosenRows().length === 0;
}

async function showSpeakers() {
    $("#speakers").hidden = false;
    for (const speaker of await request("list-speakers") || []) {
        const options = Object.entries(speaker.files).map(([id, name]) => new Option(name, id));
        const row = {
            id: speaker.id,
            check: element("input", {type: "checkbox", disabled: !speaker.online, onchange: updateButtons}),
            file: element("select", {disabled: options.length === 0}, ...options),
            status: element("span", {}, speaker.online ? "Online" : "Offline"),
        };
        rows.set(speaker.id, row);
        const cells = [row.check, speaker.name, row.file, row.status].map(content => element("td", {}, content));
        $("tbody").append(element("tr", {}, ...cells));
    }
    $("#play").onclick = () => controlSpeakers(true);
    $("#stop").onclick = () => controlSpeakers(false);
    updateButtons();
}

async function controlSpeakers(play) {
    for (const row of chosenRows()) {
        const body = {play, channels: [row.id], files: {[row.id]: row.file.value}, counts: {[row.id]: 1}};
        row.status.textContent = !await request("control-speakers", body) ? "Failed" : play ? "Playing" : "Stopped";
    }
}

function chooseSpeakers(ids) {
    rows.forEach((row, id) => row.check.checked = ids.includes(id) && !row.check.disabled);
    updateButtons();
}

// Group talk

function showMessages(messages) {
    if (!messages)
        return;
    $("ol").replaceChildren(...messages.map(({sender, time, text}) =>
        element("li", {}, element("small", {}, `${sender}  ·  ${new Date(time * 1000).toLocaleString()}`), text)));
}

async function showTalk() {
    $("#talk").hidden = false;
    $("form").onsubmit = async event => {
        event.preventDefault();
        const messages = await request("post-talk-message", {text: event.target.text.value});
        if (messages)
            event.target.reset();
        showMessages(messages);
    };
    const refresh = async () => showMessages(await request("list-talk-messages"));
    setInterval(refresh, MESSAGE_POLL_MS);
    await refresh();
}

// The client

const clientCalls = {
    closeDialog: () => corvane.call("dialogClosed"),
    closeClient: () => corvane.call("clientMayClose"),
    openIPSpeakerBroadcast: chooseSpeakers,
    delayOpenIPSpeakerBroadcast: chooseSpeakers,
};

// "#/unresponsive" shows what the client does with a page that hangs.
window.webAPICaller = (name, data) => {
    if (location.hash !== "#/unresponsive" && name in clientCalls)
        clientCalls[name](data.value);
};

(location.hash === "#/ipSpeaker" ? showSpeakers() : showTalk()).then(() => corvane.call("initComplete"));
