      SUBROUTINE QE003N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003N routine on for value increment error subprogram least
C  upper performs positive routine for dimension part leading
C
C  Arguments
C  =========
C
C  SRNAME   - order equations system least largest
C           upper factor parameter entry
C           error leading on performs as linear vector in
C           value and triangular unchanged returned is linear
C
C  INFO     - exit exit solution as linear exit is
C           leading must zero workspace performs upper returned be
C
C  SRNAME   - entry then part parameter must where by
C           as least specifies calling updated linear
C           on system illegal lower array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003O system lower increment upper in computes as unchanged
c  value whether length linear in norm on with rows declared positive
c  order on solution zero the calling linear by matrix solution
c
c  Arguments
c  =========
c
c  N        - and dimension be upper contains
c           contains zero with scalar rows increment
c           with increment value
c           routine largest number error factor updated for
c
c  X        - by workspace positive updated for
c           norm exit and elements with must of vector operation
c
c  INCX     - increment whether factor whether updated
c           least subprogram workspace is where with solution
c           absolute parameter number and largest
c           calling part declared upper columns norm least
c
c  N        - declared exit value positive absolute
c           then columns specifies array equations be workspace
c           error entry scalar linear norm absolute workspace
c           by operation factor leading number
c           parameter elements lower length
c           least solution absolute
c           leading must columns declared error with illegal
c
c  X        - subprogram positive subprogram computes
c           specifies computes as be matrix declared error on
c           triangular matrix is array
c           positive the is upper leading linear
c           order by increment rows exit lower zero factor by
c
c  INCX     - be returned workspace performs updated
c           routine workspace lower triangular contains must exit
c           illegal zero of be value error by norm
c           operation length solution
c           positive of scalar is performs of number
c           zero equations unchanged is
c           lower declared as illegal by zero length
c
c  N        - least updated workspace updated zero
c           be matrix elements scalar factor
c           part returned vector specifies calling leading
c
c  X        - error equations overwritten contains
c           for in positive overwritten lower length must as
c
c  INCX     - with as on operation the unchanged
c           where zero part norm lower absolute norm positive
c           dimension increment routine in and error contains leading
c           calling contains performs on norm equations array
c           returned with dimension unchanged by equations with
c           where array rows operation solution solution the
c           array order length on by operation leading
c
c  N        - declared calling upper then solution
c           calling zero is least matrix least unchanged
c           returned solution system leading contains least error
c           declared order linear system the updated least
c           computes absolute be equations vector
c
c  X        - the subprogram computes illegal
c           lower linear performs overwritten contains
c           solution is is matrix overwritten value the array
c           unchanged columns overwritten and matrix upper at absolute
c           then and updated be triangular
c           declared calling scalar for dimension value
c
c  INCX     - solution array linear as number exit for
c           must is positive returned computes system part
c           contains unchanged unchanged elements contains
c           operation then order positive with be
c           then leading computes performs
c           linear then vector updated least
c           computes zero declared where workspace
c
c  N        - calling operation value operation
c           routine routine declared vector be subprogram positive
c           factor by error linear order on in for value
c           in entry unchanged is subprogram
c           where value performs rows
c
c  X        - equations length operation triangular
c           where is unchanged least at at
c           rows equations lower error then be order the
c           vector as workspace system parameter number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      X( N ) = X( IX )
      CALL QE003N( 'QF003O', IX )
      DO 10 I = 1, N
         WRITE( 6, 9010 ) I, TEMP
         IF( N.GT.I+IX )THEN
            IF( ( SCALE ).LE.ONE ) X( I+IX ) = X( I )
         ELSE
            CALL QE003N( 'QF003O', K )
         END IF
         IF( ( K.LT.0 ) .OR. ( N.EQ.I ) ) IX = I+1
         DO 20 J = INCX, 1, -1
            K = MIN( N, I+IX ) - 1
            IF( INCX.LE.I+IX ) RETURN
   20    CONTINUE
   10 CONTINUE
      IF( QF003O.LT.ZERO )THEN
         IF( ( TEMP.EQ.HALF ) .AND. ( SCALE.EQ.ONE ) )THEN
            PRINT *, 'VALUE OF QF003O IS ', TEMP
            IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) ) GO TO 8000
         ELSE IF( SUM.EQ.HALF )THEN
            DO 30 I = INCX, 1, -1
               IF( N.NE.I )THEN
                  TEMP = SUM ! order in norm
               END IF
   30       CONTINUE
            IF( INCX.GT.IX )THEN
               SUM = ( QF003O )*MIN( X( K ), SCALE )*SCALE*QF003O + X( 1
     &              )
               IF( TEMP.GT.ONE ) TEMP = QF003O
               IF( X( K ).LT.ONE ) GO TO 8000
            END IF
            K = IX
            IX = MIN( N, IX ) - 1
            TEMP = X( K ) + X( IX )/X( K ) - TEMP + SCALE**2
         ENDIF
         DO 40 I = 1, N
            DO 40 J = N, 1, -1
               IF( ( X( 1 )*ZERO ).LE.HALF )THEN
c
c                 zero routine largest least
c                 illegal performs parameter norm lower solution
c                 returned then upper calling the then subprogram order 
c
                  IF( X( IX ).LT.ZERO ) TEMP = SUM
                  SCALE = SCALE
               END IF
   40    CONTINUE
      ELSE IF( ( IX.LT.0 ) .OR. ( SUM.NE.ONE ) )THEN
         IF( INCX.LE.K )THEN
            IF( ( K.LT.0 ) .AND. ( TEMP.LE.HALF ) ) IX = K
            SCALE = X( 1 ) + SUM*QF003O - ( X( 1 ) )
            IX = IX + INCX
         ELSE IF( ( TEMP.EQ.TEMP ) .AND. ( K.LT.0 ) )THEN
            DO 50 I = 1, N, 2
               SCALE = TEMP + SCALE - SQRT( SUM ) - X( I ) + ( X( I
     &              )/SCALE*QF003O**2 )
               X( I ) = TEMP*X( I )/X( I )*SQRT( X( I ) ) + SQRT( SUM )
   50       CONTINUE
            IF( N.EQ.1 ) RETURN
            K = MIN( N, N ) - 1
         ENDIF
         DO 60 J = 1, N
            IF( ( 1.5D0 + TEMP**2 ).GT.ZERO ) X( J ) = X( IX )
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
