// The page's side of the browser backend, linked into the game's JavaScript: input listeners
// that hand events to the engine, the in-page dialog, new tabs, the page title, Web Audio,
// local storage, the WebGL context's loss and return, and the page's packs, wake lock and the
// driver's hold (the page's psPage, apps/web/page.js; a page without it holds the whole pack and
// none of the rest). The C++ side declares these in
// platform/web/web_js.h; the engine's entry points are the ps_web_* exports.
mergeInto(LibraryManager.library, {
  $psWeb: {
    firstFinger: null,
    mouseDown: false,
    // Client coordinates to fractions of the canvas, 0..1 left to right and top to bottom.
    at: function(clientX, clientY) {
      var r = Module['canvas'].getBoundingClientRect();
      return [(clientX - r.left) / Math.max(r.width, 1), (clientY - r.top) / Math.max(r.height, 1)];
    },
    send: function(type, clientX, clientY) {
      var p = psWeb.at(clientX, clientY);
      _ps_web_input(type, p[0], p[1]);
    },
  },

  // Event types as ps_web_input takes them.
  ps_web_install_input__deps: ['$psWeb'],
  ps_web_install_input: function() {
    var canvas = Module['canvas'];
    var DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3, BACK = 4, HIDDEN = 5, SHOWN = 6;
    canvas.addEventListener('mousedown', function(e) {
      if (e.button !== 0 || psWeb.mouseDown || psWeb.firstFinger !== null) return;
      psWeb.mouseDown = true;
      psWeb.send(DOWN, e.clientX, e.clientY);
      e.preventDefault();
    });
    window.addEventListener('mousemove', function(e) {
      if (psWeb.mouseDown) psWeb.send(MOVE, e.clientX, e.clientY);
    });
    window.addEventListener('mouseup', function(e) {
      if (e.button !== 0 || !psWeb.mouseDown) return;
      psWeb.mouseDown = false;
      psWeb.send(UP, e.clientX, e.clientY);
    });
    // The first finger is the finger; others are ignored until it lifts.
    function finger(list) {
      for (var i = 0; i < list.length; ++i)
        if (list[i].identifier === psWeb.firstFinger) return list[i];
      return null;
    }
    canvas.addEventListener('touchstart', function(e) {
      e.preventDefault();  // no mouse events made up from the touch
      if (psWeb.firstFinger !== null || psWeb.mouseDown) return;
      var t = e.changedTouches[0];
      psWeb.firstFinger = t.identifier;
      psWeb.send(DOWN, t.clientX, t.clientY);
    }, {passive: false});
    canvas.addEventListener('touchmove', function(e) {
      e.preventDefault();
      var t = finger(e.changedTouches);
      if (t) psWeb.send(MOVE, t.clientX, t.clientY);
    }, {passive: false});
    function lift(type) {
      return function(e) {
        var t = finger(e.changedTouches);
        if (!t) return;
        psWeb.firstFinger = null;
        psWeb.send(type, t.clientX, t.clientY);
      };
    }
    canvas.addEventListener('touchend', lift(UP));
    canvas.addEventListener('touchcancel', lift(CANCEL));
    window.addEventListener('keydown', function(e) {
      if (e.key === 'Escape' && !e.repeat) {
        _ps_web_input(BACK, 0, 0);
        e.preventDefault();
      }
    });
    // The browser's back gesture: one history entry of our own, put back each time it is used.
    history.pushState({psGame: true}, '');
    window.addEventListener('popstate', function() {
      _ps_web_input(BACK, 0, 0);
      history.pushState({psGame: true}, '');
    });
    document.addEventListener('visibilitychange', function() {
      _ps_web_input(document.hidden ? HIDDEN : SHOWN, 0, 0);
    });
  },

  // A dialog on the page over the canvas; the game goes on underneath. Buttons (an empty text:
  // none) answer with their index through ps_web_dialog_answer(kind, index): 0 return,
  // 1 cancel, 2 other, and 3 for closing it another way (Escape on the dialog).
  ps_web_show_dialog: function(kind, titlePtr, textPtr, returnPtr, cancelPtr, otherPtr) {
    var old = document.getElementById('ps-dialog');
    if (old) old.remove();
    var box = document.createElement('div');
    box.id = 'ps-dialog';
    box.setAttribute('role', 'dialog');
    var h = document.createElement('h2');
    h.textContent = UTF8ToString(titlePtr);
    var p = document.createElement('p');
    p.textContent = UTF8ToString(textPtr);
    box.appendChild(h);
    box.appendChild(p);
    var row = document.createElement('div');
    [returnPtr, cancelPtr, otherPtr].forEach(function(ptr, index) {
      var label = UTF8ToString(ptr);
      if (!label) return;
      var b = document.createElement('button');
      b.textContent = label;
      b.addEventListener('click', function() {
        box.remove();
        _ps_web_dialog_answer(kind, index);
      });
      row.appendChild(b);
    });
    box.appendChild(row);
    box.addEventListener('keydown', function(e) {
      if (e.key !== 'Escape') return;
      e.stopPropagation();
      box.remove();
      _ps_web_dialog_answer(kind, 3);
    });
    document.body.appendChild(box);
    var first = box.querySelector('button');
    if (first) first.focus();
  },

  ps_web_open_tab: function(urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
    // With noopener the browser may hand back null even when the tab opened.
    return w === undefined ? 0 : 1;
  },

  ps_web_set_title: function(titlePtr) {
    document.title = UTF8ToString(titlePtr);
  },

  // Local storage. Returns a malloc'd copy of the kept text, or 0 when nothing is kept.
  // *refused is set when the browser does not let the page read it at all.
  ps_web_storage_load: function(keyPtr, refusedPtr) {
    HEAP32[refusedPtr >> 2] = 0;
    try {
      var text = window.localStorage.getItem(UTF8ToString(keyPtr));
      return text === null ? 0 : allocateUTF8(text);
    } catch (e) {
      HEAP32[refusedPtr >> 2] = 1;
      return 0;
    }
  },
  // 0 kept; otherwise a malloc'd text saying why not.
  ps_web_storage_save: function(keyPtr, textPtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(textPtr));
      return 0;
    } catch (e) {
      return allocateUTF8(String(e && e.name ? e.name : e));
    }
  },

  // The context's loss and return, told to ps_web_context(0 lost, 1 back).
  ps_web_watch_context: function() {
    var canvas = Module['canvas'];
    canvas.addEventListener('webglcontextlost', function(e) {
      e.preventDefault();  // without this the browser never gives it back
      _ps_web_context(0);
    });
    canvas.addEventListener('webglcontextrestored', function() {
      _ps_web_context(1);
    });
  },

  // How far a part of the pack has come: 0 here, 1 on its way, 2 failed (asked again).
  ps_web_need_pack: function(partPtr, fractionPtr) {
    var page = Module['psPage'];
    var r = page ? page.need(UTF8ToString(partPtr)) : {state: 0, fraction: 1};
    HEAPF32[fractionPtr >> 2] = r.fraction;
    return r.state;
  },
  ps_web_menus_shown: function() {
    if (Module['psPage']) Module['psPage'].menusShown();
  },
  // Whether parts of the pack are still on their way after the menus showed.
  ps_web_packs_busy: function() {
    return Module['psPage'] && Module['psPage'].busy() ? 1 : 0;
  },
  // The game's language: its praise pack (English when it has none of its own). 1 when the
  // language has a folder of its own.
  ps_web_choose_praise: function(languagePtr) {
    return Module['psPage'] && Module['psPage'].choosePraise(UTF8ToString(languagePtr)) ? 1 : 0;
  },
  ps_web_keep_awake: function(on) {
    if (Module['psPage']) Module['psPage'].keepAwake(!!on);
  },
  ps_web_reached: function(time) {
    if (Module['psPage']) Module['psPage'].reached(time);
  },

  // The run is over: the page shows it and tests read the exit code.
  ps_web_run_ended: function(code) {
    Module['exitCode'] = code;
    if (Module['onRunEnded']) Module['onRunEnded'](code);
  },
});
