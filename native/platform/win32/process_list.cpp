#include <windows.h>
// Needs windows.h first.
#include <tlhelp32.h>

#include "platform/process.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {

std::vector<ProcessEntry> list_processes() {
  std::vector<ProcessEntry> processes;
  const UniqueHandle snapshot = own_handle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return processes;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL found = Process32FirstW(snapshot.get(), &entry); found != FALSE;
       found = Process32NextW(snapshot.get(), &entry)) {
    processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, to_utf8(entry.szExeFile)});
  }
  return processes;
}

bool is_process_running(ProcessId id) {
  const UniqueHandle process =
      own_handle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  return process && WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0;
}

}  // namespace tovali::platform
