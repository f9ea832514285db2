"use strict";

// The client's calls arrive through window.webAPICaller(name, data); this page calls the client with corvane.call.

const $ = selector => document.querySelector(selector);
const query = new URLSearchParams(location.search);
// A map by its id, or the map of a channel: the monitor's location view, or an alarm's position.
const route = location.hash.match(/^#\/(emapView|emapViewPosition|emapPosition)\/(.*)$/) || [];
const locating = route[1] === "emapViewPosition" || route[1] === "emapPosition";
// An entrance (kind 1) or a parking space (kind 3) of a parking alarm, on the plan of its layer.
const parking = location.hash.match(/^#\/parkingLot\/parkingPosition\/([^/]*)\/(\d+)$/);
const markers = new Map();
let planWidth = 1000;
let planHeight = 700;
// Below this drawn width, as in an alarm's small map pane, the names would cover each other: the markers shrink and
// only the located one keeps its name; the others tell it on hover.
const COMPACT_PLAN_WIDTH = 420;
const TALK_CALLBACK = "onSpeakerTalk";
let talkingId = "";
let pendingTalkId = "";

const client = (operation, data = "", callback = "") => window.corvane && corvane.call(operation, data, callback);

async function request(name, body) {
    const response = await fetch("/api/" + name, {method: "POST", body: JSON.stringify(body)}).catch(() => null);
    if (!response || !response.ok) {
        $("#error").hidden = false;
        $("#error").textContent = response && response.status === 404 ? "Cannot find the map" : "The request failed.";
        return null;
    }
    return response.json();
}

// The plan and its markers

function place() {
    const width = $("#plan").clientWidth;
    const height = $("#plan").clientHeight;
    const scale = Math.min(width / planWidth, height / planHeight);
    const left = (width - planWidth * scale) / 2;
    const top = (height - planHeight * scale) / 2;
    Object.assign($("#picture").style, {left: left + "px", top: top + "px", width: planWidth * scale + "px"});
    document.body.classList.toggle("compact", planWidth * scale < COMPACT_PLAN_WIDTH);
    for (const marker of markers.values()) {
        marker.element.style.left = left + marker.x * scale + "px";
        marker.element.style.top = top + marker.y * scale + "px";
        if (marker.width) {
            marker.element.style.width = marker.width * scale + "px";
            marker.element.style.height = marker.height * scale + "px";
        }
    }
}

function addMarker(data) {
    const element = document.createElement("div");
    element.className = "marker " + data.kind;
    element.dataset.id = data.id;
    element.textContent = {camera: "C", speaker: "S", door: "D"}[data.kind] || "?";
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = data.name;
    element.append(label);
    element.title = data.name;
    // A marker acts on its click. The second click of a double click would act again, and the double click would
    // enlarge the map's window over the video it opened.
    element.addEventListener("click", event => {
        event.stopPropagation();
        if (event.detail <= 1)
            onMarkerClick(data.id);
    });
    element.addEventListener("dblclick", event => {
        if (data.kind === "camera" || data.kind === "speaker")
            event.stopPropagation();
    });
    $("#plan").append(element);
    markers.set(data.id, Object.assign({element}, data));
    setOnline(data.id, data.online);
    if (locating && data.id === query.get("channelId"))
        element.classList.add("located");
}

function setOnline(id, online) {
    const marker = markers.get(id);
    if (!marker)
        return;
    marker.online = online;
    marker.element.classList.toggle("offline", !online);
}

function onMarkerClick(id) {
    const marker = markers.get(id);
    if (marker.kind === "camera")
        client("openVedio", JSON.stringify([{channelId: id}]));
    else if (marker.kind === "speaker")
        toggleTalk(id);
}

// Talk to IP speakers

function toggleTalk(id) {
    const operation = talkingId === id ? 0 : 1;
    pendingTalkId = id;
    $("#status").textContent = operation ? "Starting talk..." : "Stopping talk...";
    client("operateIPSpeakerTalk", {channelId: id, operation, talkMode: 0}, TALK_CALLBACK);
}

function showTalk(id) {
    talkingId = id;
    for (const marker of markers.values())
        marker.element.classList.toggle("talking", marker.id === id);
    $("#status").textContent = id ? "Talking to " + markers.get(id).name : "";
}

const handlers = {
    devStateChange(states) {
        for (const state of states || []) {
            if (state.type === 2)
                setOnline(state.id, state.state === 1);
            else
                markers.forEach(marker => marker.deviceId === state.id && setOnline(marker.id, state.state === 1));
        }
    },
    markerUpdate() { load(); },
    changeBridgeSource() { load(); },
    connectCms(state) { $("#status").textContent = state && state.connected === false ? "Server disconnected" : ""; },
    notifyTalkingStatus(status) {
        if (status && status.talkingStatus === "0" && status.channelId === talkingId)
            showTalk("");
    },
    [TALK_CALLBACK](answer) {
        const succeeded = answer && answer.iResult === 0;
        if (!succeeded)
            $("#status").textContent = "The talk failed.";
        else
            showTalk(talkingId === pendingTalkId ? "" : pendingTalkId);
    },
};

window.webAPICaller = (name, data) => {
    if (Object.prototype.hasOwnProperty.call(handlers, name))
        handlers[name](data);
};

// Mouse, as the client's window would see it

const pointOf = event => ({x: Math.round(event.clientX), y: Math.round(event.clientY)});
addEventListener("click", event => client("mouseClick", Object.assign(pointOf(event), {button: 1})));
addEventListener("contextmenu", event => {
    event.preventDefault();
    client("mouseClick", Object.assign(pointOf(event), {button: 2}));
});
addEventListener("dblclick", event => client("mouseDoubleClick", Object.assign(pointOf(event), {button: 1})));
document.documentElement.addEventListener("mouseenter", () => client("clientMouseEnter"));
document.documentElement.addEventListener("mouseleave", () => client("clientMouseLeave"));
addEventListener("resize", place);

function addParkingMarker(position) {
    const element = document.createElement("div");
    const space = position.kind === 3;
    element.className = space ? "space located" : "marker entrance located";
    element.textContent = space ? "" : "E";
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = position.name;
    element.append(label);
    element.title = position.name;
    element.style.transform = space ? "rotate(" + (position.rotate || 0) + "deg)" : "";
    $("#plan").append(element);
    markers.set("position", Object.assign({element}, position, space ? {} : {width: 0, height: 0}));
}

async function loadParkingPosition() {
    const answer = await request("find-parking-position",
                                 {positionId: decodeURIComponent(parking[1]), kind: Number(parking[2])});
    if (!answer)
        return;
    $("#error").hidden = true;
    document.title = $("#title").textContent = answer.layer.name;
    [planWidth, planHeight] = [answer.layer.width, answer.layer.height];
    $("#picture").src = answer.layer.image;
    markers.forEach(marker => marker.element.remove());
    markers.clear();
    addParkingMarker(answer.position);
    place();
}

async function load() {
    if (parking)
        return loadParkingPosition();
    const body = locating ? {channelId: query.get("channelId") || ""} : {mapId: decodeURIComponent(route[2] || "")};
    const answer = await request("list-map-markers", body);
    if (!answer)
        return;
    $("#error").hidden = true;
    document.title = $("#title").textContent = answer.map.name;
    [planWidth, planHeight] = [1000, 700];
    $("#picture").src = answer.map.image;
    markers.forEach(marker => marker.element.remove());
    markers.clear();
    answer.markers.forEach(addMarker);
    showTalk(markers.has(talkingId) ? talkingId : "");
    place();
}

document.body.classList.toggle("hover-bar", query.get("hoverBar") === "1");
load().then(() => client("initComplete"));
