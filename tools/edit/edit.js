// The form of gstz edit. Everything it shows of the declaration comes from the server: the
// fields, their labels and order, the enumerations' texts, the findings and the figures. Every
// text is set with textContent, never as markup. The members it reads by name and the place of
// every field and finding come from the server too: the page joins and compares places as
// steps, and never takes a path's text apart.
'use strict';

const state = {
    form: null, // the server's form: fields, sections, texts
    doc: null, // the declaration's JSON form, as edited
    stamp: '', // what the file was when loaded, to refuse a save over a change
    dirty: false,
    checking: false,
    again: false,
    timer: 0,
    inputs: new Map(), // key of a place -> input
    containers: new Map(), // key of the place of a record, list or row -> element
    marked: [],
    partsFrom: 0, // the first part the table shows
};

// The parts table shows this many rows at a time: a declaration may have 99 999 parts.
const partsPage = 100;

const $ = (id) => document.getElementById(id);
const t = (key, ...args) => {
    let s = state.form.texts[key] || key;
    args.forEach((a, i) => { s = s.split('%' + (i + 1)).join(String(a)); });
    return s;
};
const el = (tag, attrs, text) => {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) e.setAttribute(k, v);
    if (text !== undefined) e.textContent = text;
    return e;
};

// Places as the server sends them, as steps: a member [name], item n of a list [name, n] from 1;
// in the form's patterns [name, 0] stands for any item. A place's key in the maps is its steps
// as JSON, the id of its element its steps joined.
const keyOf = (place) => JSON.stringify(place);
const idOf = (place) => 'f-' + place.map(([name, n]) => (n === undefined ? name : name + '_' + n)).join('-');
const lastOf = (place) => place[place.length - 1];
const sameStep = (a, b) => a.length === b.length && a[0] === b[0] && a[1] === b[1];
const child = (place, step) => [...place, [step[0]]];
const itemOf = (list, n) => [...list.slice(0, -1), [lastOf(list)[0], n]];
// One place up: an item's list, a member's record.
const up = (place) => (lastOf(place).length > 1 ? [...place.slice(0, -1), [lastOf(place)[0]]] : place.slice(0, -1));
const names = () => state.form.names;

function get(root, place) {
    let o = root;
    for (const [key, n] of place) {
        if (o === undefined || o === null) return undefined;
        o = o[key];
        if (n !== undefined) o = Array.isArray(o) ? o[n - 1] : undefined;
    }
    return o;
}
function leafValue(root, place) {
    const leaf = get(root, place);
    if (!leaf || typeof leaf !== 'object' || leaf.value === undefined || leaf.value === null) return '';
    return String(leaf.value);
}
// The record at @p place in @p root, made on the way where the document has none (or something
// else) there.
function reach(root, place) {
    let o = root;
    for (const [key, n] of place) {
        if (n === undefined) {
            if (typeof o[key] !== 'object' || o[key] === null || Array.isArray(o[key])) o[key] = {};
            o = o[key];
        } else {
            if (!Array.isArray(o[key])) o[key] = [];
            while (o[key].length < n) o[key].push({});
            o = o[key][n - 1];
        }
    }
    return o;
}
function setLeaf(root, place, value) {
    const o = reach(root, place);
    if (value === '') delete o.value;
    else o.value = value;
}

// Figures are shown grouped as the page's language groups them; typed grouped, read without.
function grouped(text) {
    const m = /^(-?)(\d+)$/.exec(text);
    if (!m) return text;
    return m[1] + m[2].replace(/\B(?=(\d{3})+(?!\d))/g, state.form.group);
}
function ungrouped(text) {
    const g = state.form.group.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const trimmed = text.trim();
    if (new RegExp('^-?\\d{1,3}(' + g + '\\d{3})+$').test(trimmed)) return trimmed.split(state.form.group).join('');
    return text;
}

function changed() {
    state.dirty = true;
    $('state').textContent = t('unsaved');
    clearTimeout(state.timer);
    state.timer = setTimeout(check, 300);
}

// One input of a leaf; reads and writes the model through @p read and @p write.
function input(field, id, read, write, labelledBy) {
    let e;
    if (field.kind === 'enumeration') {
        e = el('select', {id});
        e.appendChild(el('option', {value: ''}, t('none')));
        for (const o of field.options) e.appendChild(el('option', {value: o.name}, o.text));
        let v = read();
        // A code where the name belongs (as a spreadsheet gives it) is read as the library
        // reads it: as that name.
        const coded = field.options.find((o) => o.code === v && !field.options.some((n) => n.name === v));
        if (coded) { v = coded.name; write(v); }
        if (v !== '' && v !== 'None' && !field.options.some((o) => o.name === v))
            e.appendChild(el('option', {value: v}, v)); // kept as read; the check names it
        e.value = v === 'None' ? '' : v;
        e.addEventListener('change', () => { write(e.value); changed(); });
    } else {
        e = el('input', {id, type: 'text', autocomplete: 'off'});
        if (field.kind === 'figure' || field.kind === 'number') e.setAttribute('inputmode', 'numeric');
        if (field.kind === 'date') e.setAttribute('placeholder', t('dateHint'));
        const figure = field.kind === 'figure';
        e.value = figure ? grouped(read()) : read();
        e.addEventListener('input', () => { write(figure ? ungrouped(e.value) : e.value); changed(); });
        if (figure) {
            e.addEventListener('focus', () => { e.value = read(); });
            e.addEventListener('blur', () => { e.value = grouped(read()); });
        }
    }
    if (labelledBy) e.setAttribute('aria-labelledby', labelledBy);
    return e;
}

function hintOf(field) {
    if (field.kind === 'date') return t('dateHint');
    if (field.maxDigits > 0) return t('digits', field.maxDigits);
    if (field.minLength > 0 && field.maxLength > 0 && field.minLength !== field.maxLength)
        return t('chars', field.minLength, field.maxLength);
    if (field.maxLength > 0 && field.minLength === field.maxLength) return t('exactly', field.maxLength);
    if (field.maxLength > 0) return t('atMost', field.maxLength);
    return '';
}

// The members of the record at @p pattern, in the form's order. A list's item is no member: its
// fields stand in the list's table.
function children(pattern) {
    return state.form.fields.filter((f) => f.steps.length === pattern.length + 1
        && lastOf(f.steps).length === 1 && pattern.every((s, k) => sameStep(s, f.steps[k])));
}

// A record as a group of labelled fields, its records as groups within, its lists as tables.
function record(parent, pattern, place) {
    for (const f of children(pattern)) {
        const p = child(place, lastOf(f.steps));
        if (f.kind === 'record') {
            const set = el('fieldset', {id: idOf(p)});
            set.appendChild(el('legend', {}, f.label));
            state.containers.set(keyOf(p), set);
            record(set, f.steps, p);
            parent.appendChild(set);
        } else if (f.kind === 'list') {
            const box = el('div', {id: idOf(p)});
            state.containers.set(keyOf(p), box);
            parent.appendChild(box);
            listTable(box, f, p);
        } else if (f.kind !== 'the JSON number 2020') {
            const id = idOf(p);
            const row = el('div', {class: 'field'});
            row.appendChild(el('label', {for: id}, f.label));
            const e = input(f, id, () => leafValue(state.doc, p), (v) => setLeaf(state.doc, p, v));
            const hint = hintOf(f);
            const described = [];
            if (hint) { row.appendChild(e); row.appendChild(el('span', {class: 'hint', id: id + '-hint'}, hint)); described.push(id + '-hint'); }
            else row.appendChild(e);
            e.dataset.hint = described.join(' ');
            if (described.length) e.setAttribute('aria-describedby', described.join(' '));
            state.inputs.set(keyOf(p), e);
            parent.appendChild(row);
        }
    }
}

function rowButtons(cell, list, i, redraw) {
    const n = i + 1;
    const button = (text, label, act) => {
        const b = el('button', {type: 'button', 'aria-label': label}, text);
        b.addEventListener('click', () => { act(); changed(); redraw(); });
        cell.appendChild(b);
    };
    if (i > 0) button('↑', t('upRow', n), () => { [list[i - 1], list[i]] = [list[i], list[i - 1]]; });
    if (i < list.length - 1) button('↓', t('downRow', n), () => { [list[i + 1], list[i]] = [list[i], list[i + 1]]; });
    button('✕', t('removeRow', n), () => { list.splice(i, 1); });
}

// The list at @p place as it stands, without changing the document: what is not a list (the
// check names it) is shown as an empty one, and replaced only when a row is added.
function shownList(place) {
    const existing = get(state.doc, place);
    return Array.isArray(existing) ? existing : [];
}

function listOf(place) {
    const parent = reach(state.doc, place.slice(0, -1));
    const key = lastOf(place)[0];
    if (!Array.isArray(parent[key])) parent[key] = [];
    return parent[key];
}

// A list of records (the settings' scales) as a table, one row per item.
function listTable(box, field, place) {
    const columns = children(itemOf(field.steps, 0));
    const redraw = () => { box.textContent = ''; forget(); listTable(box, field, place); check(); };
    const list = shownList(place);
    const table = el('table');
    table.appendChild(el('caption', {}, field.label));
    const head = el('tr');
    head.appendChild(el('th', {scope: 'col'}, t('row')));
    columns.forEach((c, k) => head.appendChild(el('th', {scope: 'col', id: idOf(place) + '-c' + k}, c.label)));
    head.appendChild(el('th', {scope: 'col'}, t('actions')));
    table.appendChild(el('thead')).appendChild(head);
    const body = table.appendChild(el('tbody'));
    list.forEach((item, i) => {
        const p = itemOf(place, i + 1);
        const tr = el('tr', {id: idOf(p)});
        state.containers.set(keyOf(p), tr);
        tr.appendChild(el('th', {scope: 'row', id: idOf(p) + '-n'}, String(i + 1)));
        columns.forEach((c, k) => {
            const cp = child(p, lastOf(c.steps));
            const e = input(c, idOf(cp), () => leafValue(state.doc, cp), (v) => setLeaf(state.doc, cp, v), idOf(place) + '-c' + k + ' ' + idOf(p) + '-n');
            state.inputs.set(keyOf(cp), e);
            tr.appendChild(el('td')).appendChild(e);
        });
        rowButtons(tr.appendChild(el('td')), list, i, redraw);
        body.appendChild(tr);
    });
    box.appendChild(table);
    if (!field.maxItems || list.length < field.maxItems) {
        const add = el('button', {type: 'button'}, t('add'));
        add.addEventListener('click', () => { listOf(place).push({}); changed(); redraw(); });
        box.appendChild(add);
    }
}

// What a redraw took off the page.
function forget() {
    for (const m of [state.inputs, state.containers])
        for (const [k, e] of [...m]) if (!e.isConnected) m.delete(k);
}

// The parts: one row each, in the columns of gstz parts; a scale index a column of figures.
// A part's scale items are found by their index, so its cell's key is the part's and the index.
const scaleKey = (part, scale) => keyOf(part) + '#' + scale;
function scaleItems(part) {
    const items = get(part, names().partScales);
    return Array.isArray(items) ? items : [];
}
function scaleValue(part, key) {
    const {scaleIndex, scaleFigure} = names();
    const item = scaleItems(part).find((s) => s[scaleIndex] && s[scaleIndex].value === key);
    return item && item[scaleFigure] && item[scaleFigure].value !== undefined ? String(item[scaleFigure].value) : '';
}
function setScale(part, key, value) {
    const {partScales, scaleIndex, scaleFigure} = names();
    let o = part;
    for (const [name] of partScales.slice(0, -1)) {
        o[name] = o[name] || {};
        o = o[name];
    }
    const items = o[lastOf(partScales)[0]] = scaleItems(part);
    const at = items.findIndex((s) => s[scaleIndex] && s[scaleIndex].value === key);
    if (at >= 0) {
        items[at][scaleFigure] = items[at][scaleFigure] || {};
        if (value === '') delete items[at][scaleFigure].value; else items[at][scaleFigure].value = value;
        if (value === '' && Object.keys(items[at]).every((k) => k === scaleIndex || k === scaleFigure)) items.splice(at, 1);
    } else if (value !== '') {
        let pos = items.findIndex((s) => s[scaleIndex] && String(s[scaleIndex].value) > key);
        if (pos < 0) pos = items.length;
        items.splice(pos, 0, {[scaleIndex]: {value: key}, [scaleFigure]: {value}});
    }
}
function cellAccess(part, column) {
    if (column.scale)
        return [() => scaleValue(part, column.scale), (v) => setScale(part, column.scale, v)];
    // A part that is no record takes nothing: the check names it.
    const record = () => (part !== null && typeof part === 'object' && !Array.isArray(part) ? part : {});
    return [() => leafValue(part, column.steps), (v) => setLeaf(record(), column.steps, v)];
}
// A new part, numbered after the highest number of @p parts.
function newPart(parts) {
    const number = names().partNumber;
    let top = 0;
    for (const q of parts) top = Math.max(top, Number(q[number] && q[number].value) || 0);
    return {[number]: {value: String(top + 1)}};
}

function partsTable(box, section) {
    const place = section.steps;
    const list = shownList(place);
    const columns = state.form.partColumns;
    const fields = new Map(state.form.fields.map((f) => [f.path, f]));
    const redraw = () => { box.textContent = ''; forget(); partsTable(box, section); check(); };
    box.appendChild(el('p', {class: 'hint', id: 'paste-hint'}, t('pasteHint')));
    const wrap = box.appendChild(el('div', {class: 'scroll'}));
    const table = wrap.appendChild(el('table', {id: 'parts', 'aria-describedby': 'paste-hint'}));
    table.appendChild(el('caption', {}, section.label));
    const head = el('tr');
    head.appendChild(el('th', {scope: 'col'}, t('row')));
    columns.forEach((c, k) => head.appendChild(el('th', {scope: 'col', id: 'parts-c' + k}, c.label)));
    head.appendChild(el('th', {scope: 'col'}, t('actions')));
    table.appendChild(el('thead')).appendChild(head);
    const body = table.appendChild(el('tbody'));
    const from = Math.max(0, Math.min(state.partsFrom, list.length - 1));
    state.partsFrom = from - (from % partsPage);
    list.slice(state.partsFrom, state.partsFrom + partsPage).forEach((part, j) => {
        const i = state.partsFrom + j;
        const p = itemOf(place, i + 1);
        const tr = el('tr', {id: idOf(p)});
        state.containers.set(keyOf(p), tr);
        tr.appendChild(el('th', {scope: 'row', id: idOf(p) + '-n'}, String(i + 1)));
        columns.forEach((c, k) => {
            const id = idOf(p) + '-' + c.key;
            const [read, write] = cellAccess(part, c);
            const e = input(fields.get(c.field), id, read, write, 'parts-c' + k + ' ' + idOf(p) + '-n');
            e.dataset.row = String(i);
            e.dataset.column = String(k);
            e.addEventListener('paste', (ev) => paste(ev, list, i, k, redraw));
            state.inputs.set(c.scale ? scaleKey(p, c.scale) : keyOf([...p, ...c.steps]), e);
            tr.appendChild(el('td')).appendChild(e);
        });
        rowButtons(tr.appendChild(el('td')), list, i, redraw);
        body.appendChild(tr);
    });
    if (list.length > partsPage) {
        const nav = box.appendChild(el('div', {class: 'pages'}));
        const to = Math.min(list.length, state.partsFrom + partsPage);
        const go = (text, from) => {
            const b = nav.appendChild(el('button', {type: 'button'}, text));
            b.disabled = from < 0 || from >= list.length;
            b.addEventListener('click', () => { state.partsFrom = from; redraw(); });
        };
        go(t('previousRows'), state.partsFrom - partsPage);
        nav.appendChild(el('span', {role: 'status'}, t('rowsShown', state.partsFrom + 1, to, list.length)));
        go(t('nextRows'), state.partsFrom + partsPage);
    }
    const add = el('button', {type: 'button', id: 'add-part'}, t('add'));
    add.addEventListener('click', () => {
        const parts = listOf(place);
        parts.push(newPart(parts));
        state.partsFrom = parts.length - 1;
        changed();
        redraw();
        const last = body.lastElementChild;
        if (last) last.querySelector('input').focus();
    });
    box.appendChild(add);
    const totals = box.appendChild(el('table', {id: 'totals'}));
    totals.appendChild(el('caption', {}, t('totals')));
    const th = el('tr');
    for (const k of ['scale', 'total', 'sum', 'difference']) th.appendChild(el('th', {scope: 'col'}, t(k)));
    totals.appendChild(el('thead')).appendChild(th);
    totals.appendChild(el('tbody', {id: 'totals-body'}));
}

// Rows from a spreadsheet, tab-separated: read on the server by the rules of replace-parts,
// set from the focused cell on, rows added where the table ends.
async function paste(ev, list, row, column, redraw) {
    const text = ev.clipboardData.getData('text/plain');
    if (!/[\t\n]/.test(text.replace(/\r?\n$/, ''))) return;
    ev.preventDefault();
    const columns = state.form.partColumns.slice(column);
    const answer = await post('/api/paste', JSON.stringify({columns: columns.map((c) => c.key), text, row: row + 1}));
    if (!answer.ok) return say('pasteFailed', answer.text);
    const got = answer.json;
    if (got.errors) return say('pasteFailed', got.errors.join('; '));
    got.parts.forEach((pastedPart, n) => {
        while (list.length <= row + n) list.push(newPart(list));
        const part = list[row + n];
        for (const c of columns) {
            const [, write] = cellAccess(part, c);
            const [read] = cellAccess(pastedPart, c);
            write(read());
        }
    });
    state.partsFrom = row;
    changed();
    redraw();
    $('state').textContent = t('pasted', got.parts.length) + (got.notes.length ? ' ' + got.notes.join('; ') : '');
}

async function post(url, body) {
    if (body.length > 16000000) return {ok: false, status: 413, text: t('tooLarge')};
    let response;
    try {
        response = await fetch(url, {method: 'POST', body, headers: {'Content-Type': 'application/json'}, credentials: 'same-origin'});
    } catch (e) {
        return {ok: false, status: 0, text: String(e)};
    }
    const type = response.headers.get('Content-Type') || '';
    const answer = {ok: response.ok, status: response.status};
    if (type.startsWith('application/json')) answer.json = await response.json();
    else answer.text = response.status === 413 ? t('tooLarge') : await response.text();
    return answer;
}

function say(key, ...args) {
    $('state').textContent = t(key, ...args);
}

function alertUser(text, reload) {
    $('alert-text').textContent = text;
    $('reload').hidden = !reload;
    $('alert').hidden = false;
}

// The place of the part finding @p f lies in; null where it lies in none.
const partOf = (f) => (f.part ? itemOf(names().parts, f.part) : null);

// Where finding @p f is shown: its input (in a part's scale item, the column of the item's
// index), else the nearest record, row or list around it.
function resolve(f) {
    if (f.scaleItem) {
        const part = partOf(f);
        const item = scaleItems(get(state.doc, part))[f.scaleItem - 1];
        const index = names().scaleIndex;
        const key = item && item[index] && item[index].value;
        const e = state.inputs.get(scaleKey(part, key));
        if (e) return e;
    }
    for (let p = f.steps; p.length; p = up(p)) {
        const e = state.inputs.get(keyOf(p)) || state.containers.get(keyOf(p));
        if (e) return e;
    }
    return null;
}

function showFindings(findings, figures) {
    for (const e of state.marked) {
        e.removeAttribute('aria-invalid');
        const hint = e.dataset.hint || '';
        if (hint) e.setAttribute('aria-describedby', hint); else e.removeAttribute('aria-describedby');
        const m = document.getElementById(e.id + '-message');
        if (m) m.remove();
    }
    state.marked = [];
    const list = $('findings-list');
    list.textContent = '';
    findings.forEach((f, n) => {
        const target = resolve(f);
        const li = list.appendChild(el('li'));
        const text = (f.label ? f.label + ' (' + f.path + ')' : f.path) + ': ' + f.message;
        const part = partOf(f);
        if (part && !state.containers.has(keyOf(part))) {
            // On another page of the parts table: shown there, marked when it is drawn.
            const a = li.appendChild(el('a', {href: '#parts'}, text));
            a.addEventListener('click', (ev) => {
                ev.preventDefault();
                state.partsFrom = f.part - 1;
                render();
                showFindings(findings, figures);
                const e = resolve(f);
                if (e) { e.focus(); e.scrollIntoView({block: 'center'}); }
            });
        } else if (target && target.id) {
            const a = li.appendChild(el('a', {href: '#' + target.id}, text));
            a.addEventListener('click', (ev) => { ev.preventDefault(); target.focus(); target.scrollIntoView({block: 'center'}); });
        } else {
            li.textContent = text;
        }
        if (target && (target.tagName === 'INPUT' || target.tagName === 'SELECT')) {
            let m = document.getElementById(target.id + '-message');
            if (!m) {
                m = el('span', {class: 'message', id: target.id + '-message'});
                target.insertAdjacentElement('afterend', m);
                target.setAttribute('aria-invalid', 'true');
                target.setAttribute('aria-describedby', ((target.dataset.hint || '') + ' ' + m.id).trim());
                state.marked.push(target);
            }
            m.textContent = (m.textContent ? m.textContent + ' ' : '') + f.message;
        }
        void n;
    });
    $('findings-state').textContent = findings.length > 1 ? t('someFindings', findings.length)
        : findings.length ? t('oneFinding') : t('noFindings');
    $('findings').className = findings.length ? 'found' : 'clean';
    $('download').disabled = findings.length > 0;
    const body = $('totals-body');
    if (body && figures) {
        body.textContent = '';
        for (const s of figures.scales) {
            const tr = body.appendChild(el('tr'));
            tr.appendChild(el('th', {scope: 'row'}, s.index + (s.text ? ' ' + s.text : '') + (s.unit ? ' (' + s.unit + ')' : '')));
            tr.appendChild(el('td', {class: 'figure'}, s.total === null ? '–' : grouped(s.total)));
            tr.appendChild(el('td', {class: 'figure'}, grouped(s.sum)));
            tr.appendChild(el('td', {class: 'figure' + (s.difference && s.difference !== '0' ? ' off' : '')}, s.difference === null ? '–' : grouped(s.difference)));
        }
    }
}

// One check at a time; a change made meanwhile is checked when it returns.
async function check() {
    clearTimeout(state.timer);
    state.timer = 0;
    if (state.checking) { state.again = true; return; }
    state.checking = true;
    $('findings-state').textContent = t('checking');
    document.body.dataset.checked = 'no';
    const answer = await post('/api/check', JSON.stringify(state.doc));
    state.checking = false;
    if (state.again) { state.again = false; check(); return; }
    if (!answer.ok || !answer.json) {
        $('findings-state').textContent = t('notChecked', answer.text || answer.status);
    } else {
        showFindings(answer.json.findings, answer.json.figures);
    }
    document.body.dataset.checked = 'yes';
}

async function save(draft) {
    const url = '/api/save?stamp=' + encodeURIComponent(state.stamp) + (draft ? '&draft=1' : '');
    const answer = await post(url, JSON.stringify(state.doc));
    $('alert').hidden = true;
    const got = answer.json;
    if (!got) return alertUser(t('saveFailed', answer.text || answer.status), false);
    if (got.status === 'conflict') return alertUser(t('conflict'), true);
    if (got.status === 'notClean') {
        $('save-draft').hidden = false;
        return alertUser(t('xmlNotClean'), false);
    }
    if (got.status === 'failed' || got.status === 'unreadable') return alertUser(t('saveFailed', got.message || got.status), false);
    if (!draft && got.stamp) state.stamp = got.stamp;
    if (!draft) state.dirty = false;
    if (got.status === 'notDurable') alertUser(t('notDurable', got.message), false);
    say(got.findings.length ? 'savedFindings' : 'saved', got.file, got.findings.length);
    document.body.dataset.saved = String(Number(document.body.dataset.saved || 0) + 1);
}

async function download() {
    const response = await fetch('/api/xml', {method: 'POST', body: JSON.stringify(state.doc), headers: {'Content-Type': 'application/json'}});
    if (!response.ok) return alertUser(t('xmlNotClean'), false);
    const blob = await response.blob();
    const a = el('a', {href: URL.createObjectURL(blob), download: state.form.file.replace(/^.*\//, '').replace(/\.[^.]*$/, '') + '.xml'});
    document.body.appendChild(a);
    a.click();
    a.remove();
}

function render() {
    const form = state.form;
    document.documentElement.lang = form.lang;
    document.title = t('title') + ' – ' + form.file;
    $('title').textContent = t('title');
    $('file').textContent = t('file') + ' ' + form.file + (form.exists ? '' : ' ' + t('newFile'));
    $('save').textContent = t('save');
    $('save-draft').textContent = t('saveDraft');
    $('download').textContent = t('downloadXml');
    $('reload').textContent = t('reload');
    $('report').textContent = t('report');
    $('findings-heading').textContent = t('findings');
    const main = $('form');
    for (const s of [...main.querySelectorAll('section.part')]) s.remove();
    state.inputs.clear();
    state.containers.clear();
    for (const section of form.sections) {
        const id = idOf(section.steps);
        const s = el('section', {class: 'part', id, 'aria-labelledby': id + '-h'});
        s.appendChild(el('h2', {id: id + '-h'}, section.label));
        state.containers.set(keyOf(section.steps), s);
        if (keyOf(section.steps) === keyOf(form.names.parts)) partsTable(s.appendChild(el('div')), section);
        else record(s, section.steps, section.steps);
        main.appendChild(s);
    }
    if (form.loadFindings.length)
        alertUser(form.loadFindings.map((f) => f.path + ': ' + f.message).join('\n'), false);
    $('save').disabled = false;
    main.setAttribute('aria-busy', 'false');
}

async function load() {
    const response = await fetch('/api/form', {credentials: 'same-origin'});
    const form = await response.json();
    state.form = form;
    state.doc = form.document;
    state.stamp = form.stamp;
    state.dirty = false;
    $('alert').hidden = true;
    render();
    $('state').textContent = '';
    await check();
}

window.addEventListener('beforeunload', (ev) => {
    if (!state.dirty) return;
    ev.preventDefault();
    ev.returnValue = '';
});
document.addEventListener('DOMContentLoaded', () => {
    $('save').addEventListener('click', () => save(false));
    $('save-draft').addEventListener('click', () => save(true));
    $('download').addEventListener('click', download);
    $('reload').addEventListener('click', load);
    load();
});
