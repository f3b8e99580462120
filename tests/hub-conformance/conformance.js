// Drives the server's realtime hub with the official client, as a peer that shares none of our code.
//
//     node conformance.js URL SECRETS [IDS [RATE]]
//
// URL is the server's; its database holds ann and bob in one team, and carol in none. Each player's device id is
// their name followed by "-device", SECRETS is a JSON object of each one's device secret by name, and IDS one of
// each one's user id by name, which is the name itself where it is missing. RATE is the hub's rate of each device,
// {"calls": C, "perSecond": R, "burst": B}: a burst of C calls then completes in (C - B) / R seconds, give or take
// a few. When the script
// prints "restart", the one who started it restarts the server on the same port and answers "restarted". The last
// line counts the cases.
"use strict";

const signalR = require("@microsoft/signalr");
const readline = require("readline");

const [url, secretsText, idsText, rateText] = process.argv.slice(2);
const secrets = JSON.parse(secretsText);
const ids = idsText ? JSON.parse(idsText) : {};
const rate = rateText ? JSON.parse(rateText) : { calls: 1000, perSecond: 10, burst: 20 };
const idOf = (user) => ids[user] || user;
const lines = readline.createInterface({ input: process.stdin });
const said = [];
lines.on("line", (line) => said.push(line));

function within(seconds, promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`no ${what} within ${seconds} s`)), seconds * 1000);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

function heard(seconds, test, what) {
    return within(seconds, new Promise((resolve) => {
        const look = () => (test() ? resolve() : setTimeout(look, 20));
        look();
    }), what);
}

function connection(user, { device = `${user}-device`, secret = secrets[user] } = {}) {
    const headers = {
        "X-Spinner-UserId": idOf(user),
        "X-Spinner-MpId-2": device,
        "X-Spinner-UrlEncodedName": user === "ann" ? "Ann%20Ch%C3%A9rie" : user,
        "X-Spinner-Tickets": "12",
    };
    if (secret)
        headers["X-Spinner-Secret"] = secret;
    return new signalR.HubConnectionBuilder()
        .withUrl(`${url}/ws/realtime`, { headers })
        .withAutomaticReconnect([0, 250, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000])
        .configureLogging(signalR.LogLevel.None)
        .build();
}

function expectEqual(actual, expected, what) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what} is ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}

const results = { passed: 0, failed: 0 };
async function check(name, body) {
    try {
        await body();
        results.passed++;
        console.log(`ok: ${name}`);
    } catch (error) {
        results.failed++;
        console.log(`FAILED: ${name}: ${error.message}`);
    }
}

async function main() {
    const ann = connection("ann");
    const bob = connection("bob");
    const carol = connection("carol");
    const chat = [];
    const statuses = [];
    bob.on("ChatUpdated", (message) => chat.push(message));
    bob.on("UserStatusChanged", (status) => statuses.push(status));
    let messageId = 0;

    await check("a missing or forged secret, and another's ids, are refused", async () => {
        const wrong = ["401", "This device's secret is missing or wrong"];
        const forgeries = [
            [connection("ann", { secret: "" }), wrong],
            [connection("ann", { secret: "0".repeat(64) }), wrong],
            [connection("ann", { secret: secrets.bob }), ["403", "That user belongs to another device"]],
            [connection("ann", { device: "bob-device" }), ["403", "That second device id belongs to another device"]],
        ];
        for (const [forged, expected] of forgeries) {
            let error = null;
            await within(10, forged.start().catch((failure) => (error = failure)), "answer");
            if (!error)
                throw new Error("the connection opened");
            if (!expected.every((part) => String(error.message).includes(part)))
                throw new Error(`the error says "${error.message}", not ${expected.join(" ")}`);
        }
    });
    await check("players connect with their identity headers", async () => {
        await within(10, bob.start(), "start");
        await within(10, ann.start(), "start");
        await within(10, carol.start(), "start");
        expectEqual(ann.state, signalR.HubConnectionState.Connected, "the state");
    });
    await check("a team mate's coming is pushed", async () => {
        await heard(5, () => statuses.length > 0, "presence");
        expectEqual([statuses[0].event, statuses[0].userId, statuses[0].name, statuses[0].tickets],
                    [1, idOf("ann"), "Ann Chérie", 12], "the status");
    });
    await check("a call is answered with its envelope", async () => {
        const reply = await within(10, ann.invoke("SendChat", { message: "Hello", details: "", type: 0 }), "reply");
        expectEqual([reply.success, reply.code, reply.message], [true, 1, ""], "the envelope");
        messageId = reply.result.messageId;
        if (!(messageId > 0))
            throw new Error(`the message id is ${messageId}`);
    });
    await check("a chat line reaches the team as a push", async () => {
        await heard(5, () => chat.length > 0, "push");
        expectEqual([chat[0].id, chat[0].userId, chat[0].message, chat[0].deleted],
                    [messageId, idOf("ann"), "Hello", false], "the push");
    });
    await check("a refusal is an envelope too", async () => {
        const reply = await within(10, carol.invoke("SendChat", { message: "Anyone?" }), "reply");
        expectEqual([reply.success, reply.code], [false, 1704], "the envelope");
    });
    await check("a call of no method fails, and the connection stays", async () => {
        let failed = false;
        await within(10, ann.invoke("NoSuchMethod", {}).catch(() => (failed = true)), "answer");
        if (!failed)
            throw new Error("the call succeeded");
        expectEqual(ann.state, signalR.HubConnectionState.Connected, "the state");
    });
    await check("a burst of calls is answered in order at the hub's rate, and the connection stays", async () => {
        // The client writes what it has queued as one WebSocket message; the hub reads the rest as the rate allows.
        const before = ann.connectionId;
        let reconnected = false;
        ann.onreconnecting(() => (reconnected = true));
        const order = [];
        const began = Date.now();
        const calls = [];
        for (let call = 0; call < rate.calls; call++) {
            calls.push(ann.invoke("SendChat", { message: `Burst ${call}`, details: "", type: 0 }).then((reply) => {
                order.push(call);
                return reply;
            }));
        }
        const least = (rate.calls - rate.burst) / rate.perSecond;
        const replies = await within(least + 30, Promise.all(calls), "burst's answers");
        const seconds = (Date.now() - began) / 1000;
        expectEqual(replies.filter((reply) => !reply.success).length, 0, "the calls that failed");
        const ids = replies.map((reply) => reply.result.messageId);
        expectEqual(ids.every((id, index) => index === 0 || id > ids[index - 1]), true, "whether the lines are in order");
        expectEqual(order.every((call, index) => call === index), true, "whether the answers came in order");
        if (seconds < least - 1)
            throw new Error(`the burst took ${seconds} s, faster than the rate's ${least} s`);
        expectEqual([reconnected, ann.connectionId, ann.state], [false, before, signalR.HubConnectionState.Connected],
                    "the connection");
        console.log(`burst: ${rate.calls} calls in ${seconds.toFixed(1)} s`);
    });
    await check("the connections survive a restart of the server", async () => {
        const back = [ann, bob].map((hub) => new Promise((resolve) => hub.onreconnected(resolve)));
        console.log("restart");
        await heard(30, () => said.includes("restarted"), "restarted server");
        await within(30, Promise.all(back), "reconnection");
        chat.length = 0;
        await within(10, ann.invoke("SendChat", { message: "Back" }), "reply");
        await heard(5, () => chat.length > 0, "push");
        expectEqual(chat[0].message, "Back", "the push");
    });

    await Promise.all([ann, bob, carol].map((hub) => hub.stop()));
    console.log(`${results.passed} passed, ${results.failed} failed`);
    lines.close();
    process.exitCode = results.failed === 0 ? 0 : 1;
}

main().catch((error) => {
    console.log(`FAILED: ${error.stack}`);
    process.exit(1);
});
