-- The user-access tables (our stand-in for the UserControl component; application
-- identifier 'Tolmek'). Column names and kinds are those of the component, so that
-- the users and rights of an existing database, and their copy by the budget import,
-- fit them as stored.

-- Users (UCTYPEREC 'U') and profiles, the user groups (UCTYPEREC 'P'), in one table.
-- UCPASSWORD holds an Argon2id hash (libsodium's "$argon2id$..." text); a row brought
-- from an older database may hold an older stored form until its next login.
-- UCKEY is the row validation key. UCPROFILE is the UCIDUSER of the user's profile
-- (0: none). UCINATIVE 1 marks a disabled user.
CREATE TABLE UCTABUSERS (
    UCIDUSER      INTEGER NOT NULL,
    UCUSERNAME    VARCHAR(30),
    UCLOGIN       VARCHAR(30),
    UCPASSWORD    VARCHAR(250),
    UCEMAIL       VARCHAR(150),
    UCPRIVILEGED  INTEGER DEFAULT 0,
    UCTYPEREC     CHAR(1) DEFAULT 'U',
    UCPROFILE     INTEGER DEFAULT 0,
    UCKEY         VARCHAR(255),
    UCPASSEXPIRED VARCHAR(10),
    UCUSEREXPIRED INTEGER DEFAULT 0,
    UCUSERDAYSSUN INTEGER DEFAULT 0,
    UCINATIVE     INTEGER DEFAULT 0,
    NOMECOMPLETO  VARCHAR(100),
    FUNCAO        VARCHAR(50),
    SEXO          VARCHAR(10),
    TELEFONE1     VARCHAR(20),
    TELEFONE2     VARCHAR(20),
    ENDERECO      VARCHAR(100),
    BAIRRO        VARCHAR(50),
    CIDADE        VARCHAR(50),
    UF            VARCHAR(2),
    VALIDACAO     VARCHAR(50),
    CPF           VARCHAR(14),
    CONSTRAINT PK_UCTABUSERS PRIMARY KEY (UCIDUSER)
);

-- Rights over the menu items of the main window: UCCOMPNAME is the item name
-- ("SIM1"), UCIDUSER a user or a profile, UCMODULE the application identifier.
CREATE TABLE UCTABRIGHTS (
    UCIDUSER   INTEGER NOT NULL,
    UCMODULE   VARCHAR(50) NOT NULL,
    UCCOMPNAME VARCHAR(100) NOT NULL,
    UCFORMNAME VARCHAR(100),
    UCKEY      VARCHAR(255)
);
CREATE INDEX IX_UCTABRIGHTS_USER ON UCTABRIGHTS (UCIDUSER, UCMODULE);

-- Rights over the buttons of a window: UCFORMNAME the window ("TBanco"),
-- UCCOMPNAME the button ("btnincluir").
CREATE TABLE UCTABRIGHTSEX (
    UCIDUSER   INTEGER NOT NULL,
    UCMODULE   VARCHAR(50) NOT NULL,
    UCCOMPNAME VARCHAR(100) NOT NULL,
    UCFORMNAME VARCHAR(100) NOT NULL,
    UCKEY      VARCHAR(255)
);
CREATE INDEX IX_UCTABRIGHTSEX_USER ON UCTABRIGHTSEX (UCIDUSER, UCMODULE);

-- The log of logins, failed logins and changes of users and rights.
-- DATA is the moment as "yyyymmddhhnnss"; NIVEL 0 low, 1 normal, 2 high, 3 critical.
CREATE TABLE UCLOG (
    APPLICATIONID VARCHAR(250),
    IDUSER        INTEGER,
    MSG           VARCHAR(250),
    DATA          VARCHAR(14),
    NIVEL         INTEGER
);
CREATE INDEX IX_UCLOG_DATA ON UCLOG (DATA);
