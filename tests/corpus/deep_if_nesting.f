C     TWELVE LEVELS OF NESTED DO LOOPS AND BLOCK IFS: DEEPER THAN
C     THE INDENTATION OF THE CONVERTED TEXT CAN FOLLOW.
      SUBROUTINE DEEP12(A,N,COUNT)
      INTEGER N,COUNT,I1,I2,I3,I4,I5,I6
      REAL A(N)
      COUNT=0
      DO 10 I1=1,MIN(N,3)
        IF(A(I1).GT.-3.0) THEN
          DO 20 I2=1,MIN(N,3)
            IF(A(I2).GT.-2.0) THEN
              DO 30 I3=1,MIN(N,3)
                IF(A(I3).GT.-1.0) THEN
                  DO 40 I4=1,MIN(N,3)
                    IF(A(I4).GT.0.0) THEN
                      DO 50 I5=1,MIN(N,3)
                        IF(A(I5).GT.1.0) THEN
                          DO 60 I6=1,MIN(N,3)
                            IF(A(I6).GT.2.0) THEN
                              COUNT=COUNT+I1*I2+I3*I4+I5*I6
     &                        +INT(A(I1)+A(I2)+A(I3)+A(I4))
                            ELSE
                              COUNT=COUNT-6
                            END IF
   60                     CONTINUE
                        ELSE
                          COUNT=COUNT-5
                        END IF
   50                 CONTINUE
                    ELSE
                      COUNT=COUNT-4
                    END IF
   40             CONTINUE
                ELSE
                  COUNT=COUNT-3
                END IF
   30         CONTINUE
            ELSE
              COUNT=COUNT-2
            END IF
   20     CONTINUE
        ELSE
          COUNT=COUNT-1
        END IF
   10 CONTINUE
      END
