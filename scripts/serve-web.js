#!/usr/bin/env node
// Serves the browser game's page folder over HTTP, with the types browsers need for WebAssembly.
//   node scripts/serve-web.js [--host ADDRESS] [--port N] [FOLDER]
// Only files inside FOLDER are served (default build/web/page); port 0 picks a free one. It prints the
// address it listens on as its first line.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

function createServer(root) {
  const folder = fs.realpathSync(root);
  return http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    } catch (error) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    // The file must resolve inside the folder, links included.
    let file;
    try {
      file = fs.realpathSync(path.join(folder, path.normalize(name)));
    } catch (error) {
      response.writeHead(404).end();
      return;
    }
    if (!file.startsWith(folder + path.sep) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
}

// Resolves with the server and its address once it listens.
function serve(root, host = '127.0.0.1', port = 0) {
  return new Promise((resolve, reject) => {
    const server = createServer(root);
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({server, url: `http://${host.includes(':') ? `[${host}]` : host}:${address.port}/`});
    });
  });
}

module.exports = {serve};

if (require.main === module) {
  const args = process.argv.slice(2);
  let host = '127.0.0.1';
  let port = 8080;
  let root = path.join(__dirname, '..', 'build', 'web', 'page');
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--host') host = args[++i];
    else if (args[i] === '--port') port = Number(args[++i]);
    else root = args[i];
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('serve-web: the port must be a number from 0 to 65535');
    process.exit(2);
  }
  serve(root, host, port).then(({url}) => {
    const everywhere = host === '0.0.0.0' || host === '::';
    console.log(everywhere ? `${url} (every address of this machine)` : url);
  }, (error) => {
    console.error(`serve-web: cannot listen on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}
