#pragma once

namespace Vorne::LocalBackend {

// Times are Unix seconds. Where order matters, it is that of the rowid.
inline constexpr char kSchema[] = R"(
CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT);

CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT UNIQUE, create_time INT, update_time INT);
CREATE TABLE IF NOT EXISTS identities (
  provider TEXT, identity TEXT, user_id TEXT REFERENCES users,
  PRIMARY KEY (provider, identity), UNIQUE (user_id, provider));
-- Who may use a sandbox identity, linked or not: the profile whose secret made it.
CREATE TABLE IF NOT EXISTS sandbox_identities (
  provider TEXT, identity TEXT, secret_digest TEXT, PRIMARY KEY (provider, identity));
CREATE TABLE IF NOT EXISTS device_preferences (
  device_id TEXT, user_id TEXT REFERENCES users, android_token TEXT, ios_token TEXT, preferences TEXT,
  PRIMARY KEY (user_id, device_id));
CREATE TABLE IF NOT EXISTS ratings (user_id TEXT REFERENCES users, score INT, message TEXT, create_time INT);

CREATE TABLE IF NOT EXISTS objects (
  user_id TEXT REFERENCES users, collection TEXT, key TEXT, value TEXT, version TEXT,
  permission_read INT, permission_write INT, create_time INT, update_time INT,
  PRIMARY KEY (user_id, collection, key));

-- Currencies and consumables alike.
CREATE TABLE IF NOT EXISTS balances (
  user_id TEXT REFERENCES users, id TEXT, count INT CHECK (count >= 0), PRIMARY KEY (user_id, id));
CREATE TABLE IF NOT EXISTS spent_receipts (transaction_id TEXT PRIMARY KEY);
-- The keys of the wallet changes applied, so that one sent again is applied once.
CREATE TABLE IF NOT EXISTS applied_keys (
  user_id TEXT REFERENCES users, key TEXT, create_time INT, PRIMARY KEY (user_id, key));
CREATE INDEX IF NOT EXISTS applied_keys_by_age ON applied_keys (create_time);
CREATE TABLE IF NOT EXISTS viewings (
  reward_id TEXT PRIMARY KEY, user_id TEXT REFERENCES users, create_time INT, complete_time INT);
CREATE TABLE IF NOT EXISTS donations (user_id TEXT PRIMARY KEY REFERENCES users, claim_count INT, expire_time INT);
CREATE TABLE IF NOT EXISTS gifts (
  user_id TEXT REFERENCES donations ON DELETE CASCADE, giver_id TEXT REFERENCES users, count INT,
  PRIMARY KEY (user_id, giver_id));

CREATE TABLE IF NOT EXISTS teams (
  id TEXT PRIMARY KEY, creator_id TEXT REFERENCES users, name TEXT UNIQUE, lower_name TEXT, description TEXT,
  icon TEXT, metadata TEXT, open INT, create_time INT);
CREATE TABLE IF NOT EXISTS members (
  team_id TEXT REFERENCES teams ON DELETE CASCADE, user_id TEXT REFERENCES users, state INT,
  PRIMARY KEY (team_id, user_id));
CREATE TABLE IF NOT EXISTS messages (
  id TEXT, team_id TEXT REFERENCES teams ON DELETE CASCADE, code INT, sender_id TEXT, username TEXT,
  content TEXT, create_time INT);
CREATE INDEX IF NOT EXISTS messages_by_team ON messages (team_id);

CREATE TABLE IF NOT EXISTS scores (
  user_id TEXT PRIMARY KEY REFERENCES users, score INT, subscore INT, num_score INT, metadata TEXT, region TEXT,
  create_time INT, update_time INT);
-- The user name that the token carried at a player's last write, which the boards show.
CREATE TABLE IF NOT EXISTS score_names (user_id TEXT PRIMARY KEY REFERENCES users, username TEXT);

CREATE VIEW IF NOT EXISTS profiles AS
  SELECT users.*,
    (SELECT identity FROM identities WHERE user_id = id AND provider = 'facebook') AS facebook_id,
    (SELECT identity FROM identities WHERE user_id = id AND provider = 'apple') AS apple_id
  FROM users;

-- State 3 is a request to join, not yet a member.
CREATE VIEW IF NOT EXISTS active_members AS SELECT * FROM members WHERE state < 3;
CREATE VIEW IF NOT EXISTS team_profiles AS
  SELECT teams.*, (SELECT count(*) FROM active_members WHERE team_id = id) AS edge_count FROM teams;

-- Every leaderboard is a view of the players' scores, so none can fall behind. Made anew at each start, so
-- that a database of an older build gets the current one.
DROP VIEW IF EXISTS standings;
CREATE VIEW standings AS
  SELECT 'user' AS board, region, user_id AS owner_id, coalesce(score_names.username, users.username) AS username,
    score, subscore, num_score, metadata, scores.create_time, scores.update_time
  FROM scores JOIN users ON id = user_id LEFT JOIN score_names USING (user_id)
  UNION ALL
  SELECT 'team', (SELECT region FROM scores WHERE user_id = creator_id), id, name, coalesce(sum(score), 0), 0, 1,
    json_object('icon', icon), teams.create_time, max(teams.create_time, coalesce(max(update_time), 0))
  FROM teams JOIN active_members ON team_id = id LEFT JOIN scores USING (user_id) GROUP BY id;
)";

}  // namespace Vorne::LocalBackend
