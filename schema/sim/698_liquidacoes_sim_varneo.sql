-- The June 2022 liquidation listing of the SIM window before 2023: total,
-- per commitment of the SIM history ("SV") and of the accounting ("VS").
CREATE TABLE LIQSIMVARNEO (
    NE        VARCHAR(20),
    LIQSIM    NUMERIC(15,2),
    LIQVARNEO NUMERIC(15,2),
    DIFERENCA NUMERIC(15,2),
    ORIGEM    VARCHAR(2)
);
