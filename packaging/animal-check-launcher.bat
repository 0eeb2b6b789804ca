@echo off
rem Runs animal-check.exe, which sits next to this file, on the animal file
rem dropped onto this launcher (a second dropped file is the description), and
rem keeps the window open until a key is pressed, so the report can be read.
rem Started without a file, the checker asks for the path instead.
setlocal
set "checker=%~dp0animal-check.exe"
if not exist "%checker%" goto no_checker

if "%~1"=="" goto ask
set "animal=%~1"
if "%~2"=="" goto check_one

rem Windows does not promise in which order it hands over dropped files: when
rem only the second one is a .uca or .ai file, that one is the animal file.
set "description=%~2"
if /i "%~x1"==".uca" goto check_two
if /i "%~x1"==".ai" goto check_two
if /i "%~x2"==".uca" goto swap
if /i "%~x2"==".ai" goto swap
goto check_two

:swap
set "animal=%~2"
set "description=%~1"

:check_two
"%checker%" "%animal%" "%description%"
goto done

:check_one
"%checker%" "%animal%"
goto done

:ask
"%checker%"
goto done

:no_checker
echo animal-check.exe was not found next to this launcher, in %~dp0
echo Keep the two files together in one folder.
rem 9009 is what cmd itself reports for a program it cannot find.
set "status=9009"
goto finish

:done
set "status=%errorlevel%"

:finish
echo.
pause
exit /b %status%
