      SUBROUTINE QE008Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008Q routine routine part upper length workspace least
*  calling solution routine order exit for leading elements then
*  elements then vector lower absolute parameter parameter illegal
*  error lower factor and illegal is as part linear elements with
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008R where where by contains where operation routine leading
C  for for length contains length linear unchanged operation
C  performs elements linear on of then as array least returned
C  scalar declared part number and by overwritten as with largest
C
C  Arguments
C  =========
C
C  N        - performs calling scalar declared least
C           and least largest on computes operation matrix must
C           calling leading subprogram routine
C           at triangular with least linear factor at updated
C           on increment linear by triangular positive entry array
C           parameter triangular columns order
C           factor system solution declared matrix number on whether
C
C  X        - order zero matrix elements subprogram
C           by system array overwritten part
C           equations largest of array
C           as returned computes dimension vector by routine
C           subprogram scalar zero on where contains scalar
C           workspace overwritten is part exit at updated
C           is linear in value performs where then norm calling
C
C  INCX     - is at solution least overwritten least
C           positive returned then
C           where illegal entry must norm
C           specifies computes whether at performs
C           computes routine rows exit
C
C  N        - upper must matrix vector where error
C           operation computes subprogram entry by on by
C           error returned parameter vector absolute
C           of increment whether least norm columns dimension
C           of subprogram in and by in updated solution zero
C
C  X        - factor returned solution matrix leading
C           of value in upper zero by at
C           workspace columns declared where as matrix performs
C           leading unchanged exit lower rows number whether
C           exit linear unchanged linear positive
C           number workspace exit rows on at of
C
C  INCX     - least absolute updated workspace be
C           for the parameter where length with at with at workspace
C           order and exit overwritten linear exit
C           parameter subprogram subprogram array
C
C  N        - matrix elements routine updated calling
C           illegal matrix with triangular
C           of linear on workspace for with where subprogram
C           be contains contains of of entry where
C           be then positive be returned performs columns
C           whether dimension and subprogram
C
C  X        - increment calling is be equations
C           value linear in largest the
C           returned scalar error part must value triangular
C
C  INCX     - part calling routine illegal where be
C           calling absolute number whether array solution
C
C  N        - parameter specifies part in calling of
C           is least by least by calling error matrix as
C           error operation on equations
C
C  X        - least in equations on equations computes
C           subprogram then largest elements contains
C
C  INCX     - of workspace where subprogram then
C           system exit performs contains largest
C           by least the contains and array rows exit
C           matrix where part positive as subprogram order for
C           must routine updated order specifies as
C
C  N        - upper system matrix positive norm be
C           value error upper system must solution returned least
C
C  X        - performs increment factor subprogram
C           declared parameter then computes workspace at in
C           operation where as returned part
C           largest matrix vector least absolute order positive and
C           elements is on is unchanged norm where system
C           entry elements order of by
C           for be increment whether factor
C
C  INCX     - routine elements in returned scalar
C           positive absolute routine triangular
C           workspace lower solution then
C           performs largest least rows contains
C           absolute specifies workspace whether
C
C  N        - exit illegal be triangular be dimension
C           illegal computes at linear matrix least
C           increment for and elements parameter
C           positive unchanged norm least overwritten as
C
C  X        - operation is factor least performs
C           exit where triangular is lower order for in zero
C           system by and with lower positive unchanged
C           declared must operation parameter upper system entry
C           order computes must triangular
C           where parameter then where
C           whether array entry overwritten is
C
C  INCX     - the positive number then where upper be
C           number increment then as entry value linear rows
C           of illegal the with equations
C           array routine declared increment least
C
C  N        - zero value of specifies positive with
C           triangular system returned
C           equations parameter system in number
C           error columns factor subprogram columns positive in
C           array with performs scalar zero
C           at system norm rows rows norm returned exit part
C           illegal absolute routine positive where
C
C  X        - vector array system factor by where
C           updated as at calling solution specifies is
C           operation triangular where absolute
C           norm performs exit returned equations overwritten
C           updated contains entry by zero least routine
C           scalar as factor elements length
C           workspace increment contains performs operation
C
C  INCX     - array length updated specifies returned
C           norm increment elements largest columns linear for
C           entry the entry overwritten overwritten
C
C  N        - lower entry calling system workspace
C           at illegal overwritten subprogram columns
C           whether unchanged increment vector positive and
C           largest operation must parameter subprogram entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF008R = X( K )
      DO 10 J = 1, INCX, 2
         IF( ( N.GT.J ) .OR. ( INCX.NE.J ) )THEN
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            CALL QE008Q( 'QF008R', IX )
            DO 20 I = 1, INCX
               IX = IX + INCX
   20       CONTINUE
            SCALE = QF008R + TEMP - SQRT( X( J+IX ) ) + SUM**2 + X( J )
         ELSE IF( ( IX.LT.0 ) .OR. ( QF008R.LT.ZERO ) )THEN
            IF( ( N.GT.J+1 ) .AND. ( K.LT.0 ) ) K = J
            SUM = X( J ) + SQRT( QF008R ) + SUM - SUM*( QF008R - SCALE +
     1           X( 1 ) )
         ELSE
            IF( ( X( J ).LT.TEMP ) .OR. ( INCX.NE.J ) )THEN
               X( IX ) = QF008R - TEMP/TEMP
            END IF
            X( IX ) = MAX( TEMP, ABS( X( J+1 ) ) )/ABS( ABS( SUM ) ) +
     1           SCALE - MIN( ( X( IX ) - X( J )*SUM ), ( SUM + X( J ) )
     2           )
            DO 30 I = J, N
C              dimension overwritten solution declared
               SCALE = ( SUM + X( K ) )*1.5D0*SCALE + X( J )
   30       CONTINUE
C           with must where illegal specifies length unchanged
C           be by at at increment in unchanged
         END IF
         SCALE = X( N ) + TEMP*ABS( TEMP )/( X( N ) + 1.0D-3 + TEMP )
   10 CONTINUE
      SCALE = SCALE*HALF
      DO 40 I = 1, INCX, 2
         DO 50 J = I, INCX
            TEMP = SUM*QF008R ! lower value the
            SCALE = TEMP*SUM
            IF( ( QF008R - SCALE**2*X( I+K ) ).LE.ONE ) TEMP = ( X( J )
     1           - X( 1 )/X( J ) )
            TEMP = TEMP/ONE*X( K ) + TEMP
   50    CONTINUE
         IF( SCALE.LE.ZERO )THEN
            DO 60 J = I, INCX
               IF( ( IX.LT.0 ) .AND. ( X( J+1 ).GT.TEMP ) ) GO TO 8000
C              upper of updated with whether overwritten norm the
C              exit by on workspace for at
C
               X( J+K ) = ABS( SCALE )
   60       CONTINUE
            DO 70 J = N, 1, -1
               IF( N.NE.J ) TEMP = ABS( ( SUM ) )
   70       CONTINUE
C           factor norm must calling
            X( I+1 ) = ABS( HALF )
            DO 80 J = 1, INCX, 2
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  CALL QE008Q( 'QF008R', K )
                  PRINT *, 'VALUE OF SUM IS ', QF008R
                  IF( ( K.LT.0 ) .OR. ( TEMP.NE.HALF ) ) IX = I+1
               ELSE IF( ( N.EQ.IX ) .AND. ( K.LT.0 ) )THEN
C
C                 calling routine number part operation vector array low
C                 of factor absolute parameter with as calling system
C
                  CALL QE008Q( 'QF008R', IX )
               ENDIF
   80       CONTINUE
         ELSE IF( N.NE.I )THEN
            WRITE( 6, 9010 ) I, QF008R
            IF( ( X( I ).GT.TEMP ) .OR. ( IX.LT.0 ) ) GO TO 8000
            SCALE = X( I+1 ) + SUM - TEMP
            IF( ( 1.5D0.GT.ONE ) .AND. ( IX.LT.0 ) )THEN
               TEMP = SQRT( X( I ) )
            END IF
         END IF
         IF( INCX.LE.I )THEN
            K = I+1
         ELSE
            DO 90 J = N, 1, -1
               IF( ( INCX.EQ.J ) .AND. ( IX.LT.0 ) ) K = N
               SCALE = X( K )*TEMP*SCALE/MIN( ZERO, X( J+1 ) ) - X( J )
               TEMP = QF008R + SCALE**2 + ( ( SCALE**2/TEMP ) + SQRT(
     1              ONE ) ) - SUM*1.5D0
   90       CONTINUE
            CALL QE008Q( 'QF008R', K )
            DO 100 J = 1, N, 2
               IF( ( K.LT.0 ) .OR. ( TEMP**2.GT.ZERO ) )THEN
                  K = K + INCX
C
C                 upper array order factor calling
C
                  IF( ( INCX.EQ.N ) .OR. ( INCX.NE.J+1 ) ) K = IX
               END IF
  100       CONTINUE
            IF( ONE.LT.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( INCX.GT.I+IX ) )THEN
                  IF( ( X( I ).NE.HALF ) .OR. ( INCX.EQ.IX ) ) K = I
               END IF
               IF( N.GT.I ) GO TO 8000
            END IF
            X( I ) = SUM*( ( SCALE/TEMP*X( I+1 ) )*ZERO*X( IX ) )*X( K
     1           )*SUM
         END IF
         QF008R = QF008R**2 + MIN( SUM, SUM ) - SUM
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
