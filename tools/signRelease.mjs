// Makes the key pair for updates and signs packages with it; see docs/signing-a-release.md.
import {
  createHash,
  createPrivateKey,
  createPublicKey,
  generateKeyPairSync,
  sign,
} from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

const USAGE = `Set TOVALI_SIGNING_PASSPHRASE, then run one of:
  signRelease.mjs keygen KEY_FILE         writes a new private key and prints its public key
  signRelease.mjs sign KEY_FILE PACKAGE   prints the package's signature`;

function describeKey(privateKey) {
  const bytes = Buffer.from(createPublicKey(privateKey).export({ format: "jwk" }).x, "base64url");
  return { bytes, id: createHash("sha256").update(bytes).digest().subarray(0, 8) };
}

function tagged(id, bytes) {
  return Buffer.concat([Buffer.from("Ed"), id, bytes]).toString("base64");
}

function generateKey(keyFile, passphrase) {
  const { privateKey } = generateKeyPairSync("ed25519");
  const pem = privateKey.export({
    type: "pkcs8",
    format: "pem",
    cipher: "aes-256-cbc",
    passphrase,
  });
  // Never over an existing key: installed programs accept no other.
  writeFileSync(keyFile, pem, { flag: "wx", mode: 0o600 });
  const { id, bytes } = describeKey(privateKey);
  const comment = `comment: Tovali update public key, id = ${id.toString("hex").toUpperCase()}`;
  return Buffer.from(`${comment}\n${tagged(id, bytes)}\n`).toString("base64");
}

function signPackage(keyFile, passphrase, packageFile) {
  const privateKey = createPrivateKey({ key: readFileSync(keyFile), passphrase });
  const digest = createHash("sha512").update(readFileSync(packageFile)).digest();
  return tagged(describeKey(privateKey).id, sign(null, digest, privateKey));
}

const [command, keyFile, packageFile] = process.argv.slice(2);
const passphrase = process.env.TOVALI_SIGNING_PASSPHRASE;
if (passphrase && command === "keygen" && keyFile) {
  console.log(generateKey(keyFile, passphrase));
} else if (passphrase && command === "sign" && packageFile) {
  console.log(signPackage(keyFile, passphrase, packageFile));
} else {
  console.error(USAGE);
  process.exitCode = 2;
}
