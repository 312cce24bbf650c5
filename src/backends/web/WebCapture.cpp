/*
 * Records through the page's own audio: the JavaScript functions keep their state in
 * Module.zorvaMic, and the C++ methods copy out of it. Start only asks for the microphone; the
 * browser's answer comes later, in a promise callback, and a failure shows through trouble().
 * Sound piles up in the page as blocks until Take moves them into the caller's vector. While on_
 * is false, Take and trouble() leave the page alone.
 */
#include "backends/web/WebCapture.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace zorva {

namespace {

// Module.zorvaMic: the blocks taken and not yet handed over, and what went wrong
// ("missing", "refused: ..." or "failed: ...").
EM_JS(int, zorva_mic_start, (int rate), {
    const m = Module.zorvaMic = {blocks : [], trouble : "", on : true};
    const devices = navigator.mediaDevices;
    if (!devices || !devices.getUserMedia) return 0;
    const constraints = {
        audio : {
            channelCount : 1,
            echoCancellation : false,
            noiseSuppression : false,
            autoGainControl : false
        },
        video : false
    };
    devices.getUserMedia(constraints)
        .then(function(stream) {
            // Stop may have come while the browser was still asking. m belongs to this one
            // request, so a late stream is released even when a newer Start has replaced
            // Module.zorvaMic.
            if (!m.on) {
                stream.getTracks().forEach(function(t) { t.stop(); });
                return;
            }
            const Context = window.AudioContext || window.webkitAudioContext;
            const context = new Context({sampleRate : rate});
            const source = context.createMediaStreamSource(stream);
            const node = context.createScriptProcessor(4096, 1, 1);
            node.onaudioprocess = function(e) {
                // Copied, because the browser may reuse the event's buffer once the handler
                // returns.
                if (m.on) m.blocks.push(new Float32Array(e.inputBuffer.getChannelData(0)));
            };
            source.connect(node);
            // Some browsers run the processor only when it leads on to an output. Its own output
            // is left unwritten, so the microphone is not heard.
            node.connect(context.destination);
            m.stream = stream;
            m.context = context;
            m.node = node;
            stream.getTracks().forEach(function(t) {
                t.onended = function() {
                    if (m.on) m.trouble = "failed: the microphone was disconnected";
                };
            });
            if (Module.zorvaMicOpen) Module.zorvaMicOpen();
        })
        .catch(function(e) {
            const name = (e && e.name) || "";
            const said = (e && e.message) || name || "refused";
            if (name == "NotFoundError" || name == "OverconstrainedError")
                m.trouble = "missing";
            else if (name == "NotAllowedError" || name == "SecurityError")
                m.trouble = "refused: " + said;
            else
                m.trouble = "failed: " + said;
        });
    return 1;
});

// Hands over whole blocks only: with room for 10000 and three blocks of 4096, two go out (8192)
// and the third stays for the next call.
EM_JS(int, zorva_mic_take, (float* out, int room), {
    const m = Module.zorvaMic;
    if (!m) return 0;
    let n = 0;
    while (m.blocks.length && n + m.blocks[0].length <= room) {
        const b = m.blocks.shift();
        // out is a byte address and HEAPF32 counts floats, so address 4096 becomes index 1024.
        HEAPF32.set(b, (out >> 2) + n);
        n += b.length;
    }
    return n;
});

EM_JS(int, zorva_mic_waiting, (), {
    const m = Module.zorvaMic;
    if (!m) return 0;
    let n = 0;
    m.blocks.forEach(function(b) { n += b.length; });
    return n;
});

// The text is copied onto the C heap, and the caller must free it.
EM_JS(char*, zorva_mic_trouble, (), {
    const m = Module.zorvaMic;
    return stringToNewUTF8(m ? m.trouble : "");
});

EM_JS(void, zorva_mic_stop, (), {
    const m = Module.zorvaMic;
    if (!m) return;
    m.on = false;
    m.blocks = [];
    if (m.stream) m.stream.getTracks().forEach(function(t) { t.stop(); });
    if (m.node) m.node.disconnect();
    if (m.context) m.context.close();
    m.stream = m.node = m.context = null;
});

}  // namespace

bool WebCapture::Start(std::string& why) {
    Stop();
    if (!zorva_mic_start(rate_)) {
        why.clear();  // no microphone at all in this browser
        return false;
    }
    // Asked for, not yet granted: until the stream opens, Take finds no blocks and adds nothing.
    on_ = true;
    return true;
}

void WebCapture::Take(std::vector<float>& out) {
    if (!on_) return;
    const int waiting = zorva_mic_waiting();
    if (waiting <= 0) return;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(waiting));
    const int got = zorva_mic_take(out.data() + at, waiting);
    out.resize(at + static_cast<size_t>(got));
}

void WebCapture::Stop() {
    if (on_) zorva_mic_stop();
    on_ = false;
}

CaptureTrouble WebCapture::trouble() const {
    if (!on_) return {};
    char* said = zorva_mic_trouble();
    std::string t = said ? said : "";
    std::free(said);
    using Kind = CaptureTrouble::Kind;
    if (t.empty()) return {};
    if (t == "missing") return {Kind::Missing, ""};
    const std::string refused = "refused: ", failed = "failed: ";
    if (t.rfind(refused, 0) == 0) return {Kind::Refused, t.substr(refused.size())};
    return {Kind::Failed, t.rfind(failed, 0) == 0 ? t.substr(failed.size()) : t};
}

}  // namespace zorva
