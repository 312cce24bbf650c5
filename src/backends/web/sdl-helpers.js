// SDL2's own inline JavaScript calls these emscripten helpers; built without emscripten's SDL2
// port nothing else asks for them, so this library does.
mergeInto(LibraryManager.library, {
  zorva_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  zorva_sdl_helpers: function () {},
});
