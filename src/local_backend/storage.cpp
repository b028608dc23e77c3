// The players' stored objects.

#include "local_backend/backend.h"
#include "local_backend/call.h"

namespace Vorne::LocalBackend {

namespace {

// Stored as numbers in the objects table and compared by order, so the values must stay as they
// are and a wider permission must stay the greater.
enum Permission : int64_t { kNobody, kOwner, kEveryone };

std::optional<Row> FindObject(Call& call, const std::string& userId, const Arguments& address) {
  return call.db.First("SELECT * FROM objects WHERE user_id = ? AND collection = ? AND key = ?",
                       {userId, address.Id("collection"), address.Id("key")});
}

Json DescribeAck(const Row& object) {
  Json ack;
  for (const char* member : {"collection", "key", "version", "user_id"}) ack[member] = object.Text(member);
  return ack;
}

Json DescribeObject(const Row& object) {
  Json described = DescribeAck(object);
  described["value"] = object.Text("value");
  // A permission of kNobody is left out, so a missing member stands for 0.
  for (const char* permission : {"permission_read", "permission_write"})
    if (object.Integer(permission) != kNobody) described[permission] = object.Integer(permission);
  for (const char* time : {"create_time", "update_time"})
    described[time] = FormatUtcTime(object.Integer(time));
  return described;
}

// An object that is missing and one that the caller may not read are both passed over without an
// error, so the reply can be shorter than the request.
Json ReadObjects(Call& call) {
  const auto addresses = call.body.Objects("object_ids");
  Require(std::ssize(addresses) <= Rules::kMaxPageSize, Status::InvalidArgument, "Too many objects.");
  std::vector<Row> readable;
  for (const Arguments& address : addresses) {
    const std::string owner = address.Text("user_id");
    const auto object = FindObject(call, owner, address);
    // An object with permission_read 1 goes to its owner alone and one with 2 to everyone; with 0
    // even its owner does not get it.
    if (object && object->Integer("permission_read") >= (owner == call.userId ? kOwner : kEveryone))
      readable.push_back(*object);
  }
  return ListReply("objects", readable, DescribeObject);
}

// Writes only among the caller's own objects. One stored with permission_write 0 refuses each
// later write here, its owner's too.
Row WriteObject(Call& call, const Arguments& object) {
  const auto existing = FindObject(call, call.userId, object);
  Require(!existing || existing->Integer("permission_write") == kOwner, Status::InvalidArgument,
          "The object is read-only.");
  // A version makes the write conditional; "*" asks that there be no object yet.
  const std::string version = object.Text("version");
  // With no object stored, only "*" or no version passes. With one stored, the version must equal
  // the one that its last write made.
  Require(version.empty() || version == (existing ? existing->Text("version") : "*"), Status::InvalidArgument,
          "Storage write rejected: version check failed.");
  Require(object.Has("value"), Status::InvalidArgument, "The value must be a JSON object.");

  // A permission that is not given becomes kOwner, even where the object replaced had another.
  const auto permission = [&](const char* name, Permission widest) -> int64_t {
    return object.Has(name) ? object.Integer(name, kNobody, widest) : kOwner;
  };
  // REPLACE deletes the old row and inserts a new one, so create_time has to be carried over by
  // hand. The values follow the column order of the table. The version is new at each write, even
  // when the value is the same.
  return *call.db.First(
      "REPLACE INTO objects VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING *",
      {call.userId, object.Id("collection"), object.Id("key"),
       StoredJsonText(object.ObjectInText("value", Backend::kMaxRequestBytes)), call.newUuid(),
       permission("permission_read", kEveryone), permission("permission_write", kOwner),
       existing ? existing->Integer("create_time") : call.now, call.now});
}

Json WriteObjects(Call& call) {
  std::vector<Row> written;
  for (const Arguments& object : call.body.Objects("objects")) written.push_back(WriteObject(call, object));
  return ListReply("acks", written, DescribeAck);
}

}  // namespace

std::vector<Route> StorageRoutes() {
  return {{"POST", "/v2/storage", ReadObjects}, {"PUT", "/v2/storage", WriteObjects}};
}

}  // namespace Vorne::LocalBackend
