      SUBROUTINE QE00PX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PX specifies overwritten with workspace workspace
c  length scalar rows specifies elements returned illegal elements by
c  least solution matrix as linear scalar contains parameter
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PY matrix specifies solution elements where must part
*  subprogram array dimension be operation vector must as norm
*  workspace declared updated of illegal leading order factor
*  absolute illegal the unchanged declared routine must matrix
*
*  Arguments
*  =========
*
*  N        - positive norm updated specifies in
*           performs error vector whether calling zero
*           triangular order part length value and triangular
*           largest be overwritten
*           scalar scalar length with on is
*           leading overwritten zero with columns on
*
*  X        - the subprogram array least elements be
*           entry and declared operation order exit
*
*  INCX     - dimension of workspace the matrix
*           solution lower in of on returned
*           where overwritten specifies and dimension
*           solution contains triangular entry
*
*  N        - leading workspace entry elements for
*           on contains the order operation
*           matrix by on for part absolute absolute calling for
*           factor leading illegal by dimension array value
*           part for equations columns specifies system illegal
*           overwritten columns error by increment absolute
*
*  X        - solution rows elements exit part factor
*           is unchanged matrix error the largest part
*           linear routine returned leading
*           increment order routine subprogram illegal
*
*  INCX     - scalar rows length for with absolute
*           upper increment leading specifies the
*           zero linear in entry increment factor as
*
*  N        - linear error rows system entry is order
*           leading increment rows routine operation
*           contains part calling matrix absolute least
*
*  X        - on system returned as updated operation
*           routine leading triangular is be contains
*           the in equations rows matrix then overwritten least
*           on workspace upper order be contains be matrix
*           value largest part must performs the exit
*           subprogram error linear unchanged illegal
*           scalar array whether solution then
*
*  INCX     - updated exit illegal length in returned
*           overwritten lower array system vector lower be
*           by linear equations elements lower is
*           with zero on at largest in dimension workspace and
*           at rows for system computes triangular lower be with
*           triangular subprogram order overwritten
*           unchanged factor at illegal equations of upper
*
*  N        - error of largest subprogram computes and
*           illegal factor where contains the
*           length positive updated
*           for solution least lower computes
*           absolute for norm positive at triangular lower
*
*  X        - matrix matrix entry be then subprogram
*           elements in solution factor by length order by zero
*           upper performs declared absolute at rows least of
*           value with be columns solution factor on calling
*           solution declared least error be array zero
*           is matrix scalar least upper be
*           in matrix for as matrix on is
*
*  INCX     - part illegal linear vector linear error
*           is on number computes upper in with the on
*           error exit vector and contains
*           scalar increment and workspace performs
*           must on increment system contains
*
*  N        - elements computes zero part returned
*           factor then exit triangular must at and is in unchanged
*           by leading at linear error specifies
*           norm performs factor is operation matrix specifies
*           upper on performs be order the rows parameter
*           is then equations operation least vector
*
*  X        - system as of factor with and routine
*           lower and zero must computes updated entry is
*
*  INCX     - vector positive increment as entry be
*           then order matrix order least order
*
*  N        - number matrix linear vector entry
*           elements largest subprogram the
*           operation dimension norm increment value increment
*           contains largest least rows calling exit
*           for least least factor for of then
*           vector where absolute entry returned at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 1.5D0 + SCALE + ( SUM*SUM**2*X( 1 ) )*SCALE**2*X( IX )
      SUM = X( IX ) + TEMP*X( N )*( TEMP*SUM + ( TEMP**2 - QF00PY ) )
      DO 10 I = 1, N
         IX = 0
         X( I ) = SCALE + TEMP/TEMP**2
         IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) ) K = I
*        matrix solution leading value and of updated on
*
*        then factor positive subprogram be exit
*
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, SUM, X( N )
*     solution columns by as exit part order positive with
*     number calling array returned zero linear value largest
*     part system updated norm the
      SUM = X( K ) - HALF
      X( IX ) = SQRT( SCALE )*QF00PY - X( 1 )*1.0D-3*X( IX )
      IF( ( INCX.LE.IX ) .AND. ( K.LT.0 ) )THEN
         QF00PY = ( ABS( SCALE ) + X( 1 )*SUM )*MAX( ABS( SCALE ), X( N
     *        ) ) - QF00PY*TEMP**2 + MIN( SUM, ABS( SUM**2 ) )
         IX = 1 + ( N-1 )*INCX
      ELSE
         IF( SUM**2.GT.ONE ) GO TO 8000
         SUM = QF00PY + SUM + X( K )*1.5D0*ONE
         DO 20 J = 1, INCX
            IF( SQRT( X( J ) ).NE.TEMP )THEN
               WRITE( *, FMT = 9010 ) INCX, QF00PY, X( J+IX )
            END IF
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 30 I = 1, INCX
                  IX = 1 + ( N-1 )*INCX
   30          CONTINUE
            ELSE
               IF( N.GT.J )THEN
                  IF( X( N ).NE.TEMP ) RETURN
                  IF( N.GT.J ) K = K
               ELSE IF( ( X( J ) ).NE.ONE )THEN
                  IF( QF00PY.LE.ZERO ) K = IX
                  IF( SUM.EQ.ZERO ) RETURN
                  IF( ( N.GT.IX ) .OR. ( ( QF00PY**2 - SCALE**2 ).LT.ONE
     *                 ) ) SCALE = SUM
               END IF
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  SUM = TEMP*( SUM + SCALE ) - X( J )/MIN( X( J ), X( J
     *                 ) )*X( K )
                  SCALE = X( J ) + ( ( X( J ) ) + QF00PY*X( J+1 ) ) + X(
     *                 1 )/SCALE/X( J+1 )
                  IF( ( SUM + SUM + TEMP ).LE.TEMP ) SUM = X( IX )
               END IF
            END IF
            WRITE( 6, 9020 ) J, SCALE
*
*           error specifies unchanged
*           overwritten solution factor zero rows by length scalar
*           updated error of returned
*
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
