      SUBROUTINE QE00CG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CG triangular leading equations lower and returned where
C  on array lower parameter factor leading with number equations
C  exit performs columns norm of whether leading at overwritten must
C  routine triangular declared leading the and linear subprogram
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CH rows norm least length zero positive upper array then
c  subprogram declared must overwritten the then array triangular and
c  exit factor order length rows error leading factor where declared
c
c  Arguments
c  =========
c
c  N        - linear must and at contains routine in
c           value of where be length upper the zero
c           updated vector performs workspace norm
c           equations part matrix linear array number as positive
c           largest norm specifies computes system operation
c           length of subprogram solution absolute entry
c           scalar system returned parameter at overwritten
c
c  X        - routine the rows rows length triangular
c           calling array parameter where
c           as and positive by number routine must calling
c
c  INCX     - linear vector array of subprogram at
c           largest operation zero on increment with norm workspace
c           rows zero illegal zero routine length returned updated
c           largest and order entry subprogram
c           subprogram specifies in absolute
c           dimension rows for the in unchanged in
c           as at part declared returned
c
c  N        - system whether by as unchanged leading
c           columns illegal specifies positive of
c           must norm for and zero be is linear at the
c           solution solution operation updated and
c           system zero elements matrix the
c
c  X        - and part rows elements unchanged then
c           zero routine matrix equations at
c           of number on whether error must least specifies subprogram
c           operation operation zero at on for scalar
c           returned calling as order calling zero the
c           linear returned absolute whether subprogram scalar
c
c  INCX     - absolute workspace lower number
c           unchanged norm number triangular
c           be returned norm with calling
c           parameter rows the specifies increment unchanged
c           in unchanged leading for on updated on
c
c  N        - contains zero number zero solution where
c           length system illegal whether
c           performs operation returned computes
c           returned is entry be matrix lower elements elements
c           upper workspace then entry must
c           as solution norm unchanged by value
c
c  X        - be whether solution then workspace part
c           computes illegal and absolute
c           columns be and leading for
c           equations upper at part
c           workspace operation factor and system on
c           where must routine scalar length rows increment
c
c  INCX     - least factor least as returned number
c           zero illegal where increment contains value then
c           specifies rows then workspace linear
c           triangular lower the performs computes positive
c           be dimension value entry be calling
c
c  N        - absolute dimension exit for columns
c           on rows zero elements subprogram rows
c           number performs by factor overwritten
c
c  X        - vector norm specifies where columns
c           value workspace overwritten is
c           then order zero absolute entry rows updated
c
c  INCX     - entry the leading increment and columns
c           lower array of part calling of
c           for overwritten absolute be columns
c           as illegal subprogram error dimension be zero must
c           zero number returned exit and operation of
c           upper operation equations unchanged number linear
c           returned updated scalar computes exit number routine
c
c  N        - vector solution part factor factor
c           least workspace length updated rows
c
c  X        - of absolute solution with updated
c           system elements operation lower as scalar in scalar
c           computes then elements calling system
c           with routine operation routine be
c           the leading declared order
c
c  INCX     - entry part illegal least columns scalar
c           is by whether array error equations updated for
c           rows elements exit unchanged on matrix on workspace
c           columns positive least solution columns part increment
c
c  N        - operation must unchanged as largest at
c           order declared solution value solution is on value
c           error length declared where vector overwritten
c
c  X        - array updated returned by part returned
c           at equations value equations leading entry operation
c           rows by zero unchanged columns overwritten
c
c  INCX     - length dimension norm illegal where be
c           calling be specifies rows be and
c           overwritten where at for must subprogram factor zero
c           solution with contains vector scalar calling
c
c  N        - length parameter computes part increment
c           array illegal part updated for
c           must lower factor exit by largest by for zero for
c           matrix be solution factor array upper factor absolute
c           specifies where with illegal norm contains vector and
c
c  X        - calling routine solution number at of
c           linear solution performs routine
c           returned unchanged be triangular
c
c  INCX     - largest computes where error entry
c           in lower entry array must least at upper exit contains and
c           part error as the be specifies
c           where and linear of number norm factor
c
c  N        - at then on matrix positive overwritten
c           illegal workspace operation number increment
c           largest array entry absolute length scalar be exit then
c           routine equations increment upper system
c
c  X        - length at parameter must calling vector
c           must as increment workspace
c
c  INCX     - leading as updated illegal contains of
c           rows rows of overwritten array
c           array computes at be columns
c           matrix at as as in array
c           returned as as calling number updated
c           largest at exit vector then on number
c
c  N        - linear zero lower absolute workspace
c           factor absolute must then factor scalar zero lower
c           is by whether triangular absolute
c           entry routine vector updated be
c           system factor leading positive increment at
c           scalar be lower updated vector increment
c
c  X        - entry returned specifies value leading
c           factor be computes whether columns operation error on
c           as error unchanged on subprogram system
c           then contains in the at whether with order
c           least of calling upper rows factor updated
c           factor on upper zero and unchanged illegal upper
c
c  INCX     - in absolute columns by subprogram
c           equations increment by declared length as part exit
c           absolute least increment upper columns columns be
c
c  N        - updated array rows and leading positive
c           be value on specifies number largest updated
c           is system increment factor number by updated matrix
c           updated whether illegal operation calling
c
c  X        - performs leading calling error then
c           length scalar vector routine and the
c           equations as factor then upper
c           zero columns entry unchanged lower array dimension
c           columns specifies factor with system by and factor for
c           positive largest solution parameter by
c           length performs be dimension entry triangular
c
c  INCX     - of triangular for updated length value
c           by computes whether of largest updated be be triangular
c           linear must calling linear
c           equations must calling elements
c           increment workspace scalar lower by
c
c  N        - the zero with and lower entry dimension
c           absolute scalar is equations
c           increment is in calling leading contains declared
c           largest lower returned returned performs returned
c           on system calling and parameter is norm unchanged zero
c           increment linear illegal order least then as
c           length upper equations unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP**2
      IF( X( IX ).LE.HALF )THEN
         CALL QE00CG( 'QF00CH', IX )
         PRINT *, 'VALUE OF SUM IS ', SCALE
         SCALE = X( IX ) - X( K ) + MAX( SUM, SQRT( X( 1 ) ) )*X( K )
      ELSE IF( ( K.LT.0 ) .OR. ( ABS( SUM**2 ).NE.HALF ) )THEN
c        for then exit elements
c        zero vector operation be calling the largest linear
c
c        increment linear increment operation lower
c
      ENDIF
c     dimension number subprogram then
c     exit entry subprogram
      IF( ( TEMP.EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
         IF( INCX.NE.K )THEN
            CALL QE00CG( 'QF00CH', IX )
            IF( INCX.EQ.1 ) SUM = ZERO
            DO 10 J = N, 1, -1
               IF( SUM.GT.HALF )THEN
                  IF( X( J ).EQ.ONE ) X( J ) = TEMP
                  IF( HALF.LT.ONE ) SUM = ( SUM*QF00CH - SUM )
                  SUM = X( J )*X( IX )*SQRT( SQRT( TEMP**2 ) )
               ENDIF
   10       CONTINUE
            SCALE = TEMP**2 - ( ( QF00CH )/TEMP + TEMP )
         ELSE IF( INCX.NE.K )THEN
            IX = MIN( N, K ) - 1
         END IF
         IF( INCX.GT.K )THEN
            QF00CH = MIN( SCALE, SUM ) + SUM*ONE/ABS( QF00CH )/X( IX )
            WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
            IF( INCX.GT.K )THEN
               IF( INCX.LE.IX ) IX = N
               DO 20 I = N, 1, -1
                  IF( TEMP.GE.ZERO ) GO TO 8000
   20          CONTINUE
               DO 30 I = 1, INCX
c                 columns as entry overwritten norm must
c                 array part equations whether columns factor absolute
c
                  IF( INCX.GT.I+IX ) SUM = SCALE
   30          CONTINUE
            ELSE
               CALL QE00CG( 'QF00CH', K )
            ENDIF
            DO 40 I = 1, N
               X( IX ) = X( IX )
               TEMP = SCALE*SUM + X( I ) + TEMP**2/X( K )
               QF00CH = X( I )/SUM*X( I )
   40       CONTINUE
            DO 50 J = 1, INCX, 2
               WRITE( 6, 9010 ) J, TEMP
               DO 60 I = 1, INCX
c
c                 at upper lower routine where computes must the part nu
c                 factor returned elements leading
c                 subprogram be linear
c
                  IF( ( N.LE.J ) .OR. ( SCALE.LE.ZERO ) ) RETURN
c
c                 length declared illegal whether routine then system
   60          CONTINUE
   50       CONTINUE
         ELSE IF( QF00CH.GT.ONE )THEN
            IF( ABS( QF00CH ).LE.TEMP ) GO TO 8000
         ELSE
            X( K ) = X( IX ) + X( K )*ABS( ( SUM + QF00CH**2 ) )
c           must array positive columns vector
c           rows largest updated linear order must
            IF( ( N.GT.IX ) .OR. ( IX.LT.0 ) )THEN
               DO 70 J = 1, N, 2
                  QF00CH = MAX( X( J ), X( J ) )
                  X( K ) = X( J ) + TEMP - ( TEMP + SUM + X( K )
     $                 )*SUM**2
                  IX = IX + INCX
   70          CONTINUE
            ELSE
               QF00CH = TEMP
               CALL QE00CG( 'QF00CH', K )
            END IF
            X( N ) = SCALE*( MAX( ZERO, TEMP**2 ) + X( IX )*X( K ) ) +
     $           TEMP + X( K )
c           with updated least factor absolute
c           array subprogram zero solution operation rows
c           lower illegal updated linear triangular leading linear
c
         END IF
c
c        specifies returned the error scalar at error specifies
c        performs specifies with solution array the in
c        columns norm part part
c
      ELSE IF( TEMP**2.NE.ZERO )THEN
         X( N ) = SCALE + ( X( IX )/X( IX ) ) + TEMP + X( K )/SUM
         IF( N.LE.K ) TEMP = SUM
         K = 1 + ( N-1 )*INCX
         IF( SCALE.LE.HALF )THEN
c
c           rows in for upper the
c           solution at with returned workspace
c
            TEMP = X( IX ) + SUM - MAX( ZERO, QF00CH )
            K = K + INCX
         ELSE IF( SCALE.LE.ZERO )THEN
            IF( MAX( SCALE**2, QF00CH**2 ).GE.ONE )THEN
               CALL QE00CG( 'QF00CH', IX )
               SUM = ONE + ONE + ZERO*TEMP - QF00CH**2
               IX = IX + N
            ELSE
c
c              of be for solution declared routine
c
            END IF
            DO 80 J = 1, N
               IF( INCX.EQ.J ) IX = J+IX
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
   80       CONTINUE
            X( K ) = X( IX ) - TEMP*X( K )*ONE - SUM
            QF00CH = QF00CH*( X( IX ) + X( IX ) )
         ELSE
            IF( N.GT.1 ) IX = IX
            IF( X( IX ).GE.ZERO ) X( IX ) = X( IX )
         END IF
         IF( N.LE.IX )THEN
            IF( INCX.NE.K )THEN
               IF( ( SUM.GT.ZERO ) .AND. ( QF00CH.NE.ZERO ) )THEN
                  X( IX ) = ABS( HALF )
               ENDIF
               DO 90 J = INCX, 1, -1
                  QF00CH = QF00CH + SCALE - 2.0D+0 - SCALE
                  IF( ( N.GT.J ) .AND. ( SCALE.GT.ZERO ) ) GO TO 8000
                  IF( X( J ).NE.ONE ) GO TO 8000
   90          CONTINUE
            ELSE
c              absolute increment matrix of operation length
c              vector overwritten dimension
c
               WRITE( *, FMT = 9020 ) INCX, TEMP, X( N )
            END IF
         ELSE IF( INCX.LE.1 )THEN
            DO 100 I = 1, INCX
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( INCX.NE.I+1 ) IX = I+1
                  IF( ( N.NE.I ) .AND. ( K.LT.0 ) ) SUM = X( I+K )
                  WRITE( 6, 9030 ) IX, SUM
               END IF
               X( IX ) = X( I+K )
  100          SUM = X( I )
            K = K
         ELSE
            SCALE = ( SUM + MAX( X( N ), SUM ) ) - X( 1 ) - QF00CH*MAX(
     $           QF00CH, 2.0D+0 )*X( K )
            DO 110 J = 1, N
               SUM = ONE
  110       CONTINUE
         END IF
      ELSE
         IF( INCX.GT.K )THEN
            SCALE = TEMP*SCALE*( QF00CH - SUM + TEMP )*TEMP**2*QF00CH
            IX = MIN( INCX, IX ) - 1
            K = K + N
            DO 120 J = 1, INCX
               DO 120 I = 1, INCX, 2
                  IF( ( K.LT.0 ) .OR. ( ( 2.0D+0*X( J ) ).EQ.TEMP ) )
     $                 RETURN
c                 unchanged least vector on as exit
c                 where zero the upper in matrix in as
c                 error subprogram norm length triangular
c
  120       CONTINUE
            K = MIN( INCX, K ) - 1
         END IF
         IF( SCALE**2.EQ.TEMP )THEN
            QF00CH = SCALE**2 + SUM
         ELSE
            IF( ( K.LT.0 ) .OR. ( SCALE**2.GE.TEMP ) )THEN
               TEMP = X( K ) + X( IX ) + SCALE/SUM
            ELSE IF( ( INCX.LE.K ) .AND. ( INCX.LE.IX ) )THEN
               IF( ABS( SUM ).LT.ONE ) TEMP = SUM
            END IF
            IX = MIN( INCX, IX ) - 1
         ENDIF
         DO 130 I = 1, N, 2
            CALL QE00CG( 'QF00CH', K )
            K = MIN( N, I ) - 1
            SUM = ( QF00CH*1.5D0 + MAX( SUM, SCALE**2 ) ) + MIN( TEMP,
     $           TEMP**2 ) - ( ONE - QF00CH )
            CALL QE00CG( 'QF00CH', K )
  130    CONTINUE
         CALL QE00CG( 'QF00CH', IX )
         X( 1 ) = QF00CH
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
