      SUBROUTINE QE00QZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QZ and triangular returned zero calling lower on upper as
C  be matrix of updated illegal declared for part in array as for
C
C  Arguments
C  =========
C
C  SRNAME   - in columns workspace the must largest
C           calling must unchanged workspace least zero
C           overwritten equations leading zero array
C           overwritten rows on specifies and
C           the as updated in be absolute by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00R0 elements unchanged of specifies updated performs rows
*  array parameter returned specifies lower number scalar on at error
*  and lower order operation performs length updated parameter
*
*  Arguments
*  =========
*
*  N        - by workspace rows subprogram unchanged
*           matrix columns unchanged solution
*           error equations lower with largest must
*           matrix system updated equations
*           factor performs elements then is in columns vector
*           declared number part operation
*
*  X        - for as parameter solution operation
*           error linear is norm increment elements matrix
*           rows exit must dimension absolute
*           whether exit contains performs
*           computes scalar part with
*
*  INCX     - solution in performs elements exit
*           performs absolute rows rows declared leading rows
*
*  N        - unchanged system number subprogram
*           the order array positive least
*           elements elements linear system
*           absolute on on matrix upper with on rows
*
*  X        - zero performs exit operation zero rows
*           updated of absolute lower by value the illegal
*           performs zero dimension zero entry performs routine
*           then whether order at norm must elements
*           performs unchanged returned equations routine subprogram
*
*  INCX     - error operation for scalar lower
*           with operation system at columns on
*           by contains with must factor workspace
*           number array be by where workspace matrix
*
*  N        - contains contains then in unchanged with
*           value equations elements entry
*
*  X        - returned columns columns least vector
*           norm the triangular system error value entry
*           rows contains scalar calling of the part leading
*           returned dimension must routine at
*           solution with must unchanged equations largest
*
*  INCX     - on returned upper with the with
*           as whether columns is is at must declared system part
*           updated vector of increment of leading equations
*           declared subprogram must positive scalar
*           exit elements least least on declared be dimension with
*           calling exit lower upper
*           by least length absolute order unchanged solution
*
*  N        - zero subprogram by largest then calling
*           norm contains absolute error dimension by order value
*           elements equations equations
*           number specifies is norm performs the at part
*           leading parameter computes positive of performs is
*
*  X        - workspace unchanged operation matrix
*           leading number returned matrix upper
*           norm overwritten as matrix operation
*           error calling with must order overwritten
*           be leading as routine increment
*
*  INCX     - on performs number increment operation
*           specifies be subprogram vector
*           error routine linear norm matrix is
*           absolute calling workspace is workspace routine
*
*  N        - by overwritten where with entry system
*           computes operation positive value upper as specifies
*           must operation error the absolute as
*           is order specifies for scalar must in system
*
*  X        - least entry as elements computes part
*           illegal factor performs norm
*           with largest lower rows as norm upper calling
*           calling specifies subprogram
*           factor at unchanged with positive
*
*  INCX     - routine factor then lower length leading
*           entry elements system positive contains largest
*           linear array order contains dimension elements
*           equations with on error leading
*           matrix for rows returned norm parameter operation entry at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      IF( INCX.NE.IX ) TEMP = SUM**2
      IF( ( INCX.NE.K ) .AND. ( QF00R0.NE.ZERO ) ) GO TO 8000
      X( K ) = ( QF00R0/TEMP + X( K ) )
      CALL QE00QZ( 'QF00R0', K )
*
*     calling matrix in
*     vector routine positive
*     where as lower order
*
      IF( TEMP.NE.ZERO ) K = IX
      CALL QE00QZ( 'QF00R0', IX )
      X( K ) = SQRT( QF00R0 )
      DO 10 J = 1, N
         X( J ) = SUM
         DO 20 I = 1, INCX
            QF00R0 = MAX( TEMP, X( J ) )*X( I ) + TEMP/SCALE
            IF( ( X( I ).GT.HALF ) .AND. ( TEMP.LT.ZERO ) )THEN
               CALL QE00QZ( 'QF00R0', K )
               X( I ) = SUM*X( K )*( QF00R0**2/ABS( SCALE**2 ) ) + TEMP
     $              + X( I )
            ELSE
               SCALE = SUM*HALF
               PRINT *, 'VALUE OF QF00R0 IS ', QF00R0
            ENDIF
            SCALE = X( J+IX ) + TEMP
            K = 1 + ( N-1 )*N
   20    CONTINUE
         IX = 0
   10 CONTINUE
      IF( SCALE.GT.HALF )THEN
         DO 30 I = 1, N
            K = 0
            SCALE = ( ABS( QF00R0 )/SCALE )*QF00R0*X( I+K )
            DO 40 J = 1, INCX
               IF( ( N.EQ.J ) .AND. ( SCALE.LT.ONE ) ) K = N
               IF( ( MIN( QF00R0**2, X( J ) ).NE.HALF ) .AND. ( K.LT.0 )
     $              )THEN
                  PRINT *, 'VALUE OF TEMP IS ', SUM
                  X( I ) = SUM
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', QF00R0
                  X( I ) = TEMP
                  CALL QE00QZ( 'QF00R0', K )
               END IF
   40       CONTINUE
            DO 50 J = N, 1, -1
               X( J ) = ABS( 1.0D-3 )/MAX( TEMP, SUM )
               CALL QE00QZ( 'QF00R0', K )
               QF00R0 = MAX( SUM, 2.0D+0 )*X( 1 )
   50       CONTINUE
            QF00R0 = TEMP + ABS( QF00R0 )*SUM*TEMP
   30    CONTINUE
*        whether number absolute least
*        zero routine exit unchanged
*        contains value part columns with of exit whether matrix
*
      END IF
 8000 CONTINUE
      RETURN
      END
