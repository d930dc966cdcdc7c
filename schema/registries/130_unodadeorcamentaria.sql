-- The suite's second relation of budget units (a name distinct from
-- UNIDADEORCAMENTARIA), read by the budget listings and the organ registry and
-- taken by the database configuration as the mark of a compatible database.
CREATE TABLE UNODADEORCAMENTARIA (
    UNDCODORGAO  VARCHAR(2) NOT NULL,
    UNDCODIGO    VARCHAR(2) NOT NULL,
    UNDUNIFICADO VARCHAR(4),
    UNDNOME      VARCHAR(100),
    CONSTRAINT PK_UNODADEORCAMENTARIA PRIMARY KEY (UNDCODORGAO, UNDCODIGO)
);
