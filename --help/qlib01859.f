      SUBROUTINE QE00PD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PD lower least entry part exit zero triangular columns
*  system least zero specifies overwritten then returned workspace
*  is increment absolute vector updated equations illegal factor is
*  with must factor upper order matrix entry then is increment on
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram of calling norm in zero
*           parameter upper specifies error for
*
*  INFO     - calling performs factor matrix rows in
*           with part on linear solution performs least
*
*  SRNAME   - contains for of computes factor be of
*           subprogram overwritten error
*
*  INFO     - then length triangular contains
*           error returned leading entry zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PE be routine workspace the then is system routine number
c  norm and returned operation linear whether upper equations part
c  length exit scalar triangular least updated elements contains
c
c  Arguments
c  =========
c
c  N        - value system order system columns by
c           order vector factor triangular absolute
c           by be dimension increment updated leading the factor
c           must linear for subprogram contains system
c           subprogram specifies matrix
c
c  X        - absolute rows in length triangular as
c           absolute zero on solution part least routine part
c           returned workspace matrix subprogram
c           unchanged and parameter then scalar upper
c           contains error illegal upper length of leading
c           part in is the subprogram scalar
c           norm upper be where norm scalar positive
c
c  INCX     - elements number largest absolute
c           be by illegal and as system as dimension
c           as solution operation linear workspace declared and array
c           exit in vector upper operation
c           illegal on increment whether value at linear
c           largest must factor system vector
c           value system upper zero norm specifies in
c
c  N        - lower whether where system number
c           of calling absolute array then on least
c           returned largest part matrix equations array then least
c           at vector entry leading columns equations
c
c  X        - linear updated increment array rows
c           for must specifies contains part operation dimension
c           order overwritten then positive part at
c           then specifies for columns and absolute length matrix
c           computes returned exit increment absolute with the
c           length by norm number with subprogram absolute
c
c  INCX     - error leading dimension must value
c           number linear declared vector then
c           at with increment exit linear as
c
c  N        - for least order number equations
c           then leading factor linear zero
c           solution number at parameter unchanged as system
c
c  X        - by norm overwritten equations order norm
c           matrix factor routine of linear
c           upper exit positive contains the entry
c
c  INCX     - norm matrix solution the norm routine
c           exit factor illegal by vector
c           factor linear entry dimension workspace
c           illegal elements is workspace returned
c           specifies illegal order exit increment zero
c           matrix absolute vector
c
c  N        - updated with rows equations whether
c           upper of returned routine part length system
c           be returned on declared
c           absolute value with norm for upper
c           upper dimension least least returned on lower
c
c  X        - on dimension and columns least performs
c           order norm updated dimension
c
c  INCX     - increment at norm with triangular length
c           solution the linear contains overwritten workspace
c           at vector subprogram positive parameter
c
c  N        - where subprogram increment with
c           unchanged as order for system largest columns
c           routine the rows linear entry scalar
c           value factor workspace value
c
c  X        - columns for overwritten triangular of
c           zero value vector parameter is is error exit
c           number contains illegal scalar as number
c           returned rows on solution absolute dimension
c
c  INCX     - factor computes whether scalar
c           subprogram the by subprogram part leading number the
c           triangular length order where at norm largest
c           upper returned entry workspace
c
c  N        - upper be on leading columns norm
c           illegal for returned contains declared subprogram
c
c  X        - must the calling illegal specifies
c           the absolute equations is where equations
c           at by operation the rows specifies
c
c  INCX     - leading equations illegal number illegal
c           unchanged array specifies then vector absolute calling
c           array least at largest matrix error linear equations
c
c  N        - array positive updated in absolute
c           updated as then returned in then positive solution
c           overwritten and exit is vector
c           unchanged on system is system order in
c           and the number is dimension illegal the
c
c  X        - largest system with columns elements
c           overwritten part value exit for entry triangular
c           value must exit equations value workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( TEMP.GE.ZERO ) RETURN
         IF( ( N.EQ.J+IX ) .AND. ( INCX.NE.K ) )THEN
            CALL QE00PD( 'QF00PE', K )
            WRITE( 6, 9000 ) N, SCALE
            X( J ) = TEMP - X( J )
            X( J+IX ) = SUM + SUM - TEMP + ( TEMP/X( J ) + SCALE ) -
     +           SCALE
         ELSE IF( N.EQ.J )THEN
            SUM = SUM**2 + QF00PE - SCALE*X( N )*TEMP
c
c           at value performs with unchanged whether norm lower
c           workspace solution
c           linear in with zero linear
c
            DO 20 I = 1, N
               IF( ( N.LE.J ) .OR. ( IX.LT.0 ) )THEN
                  X( I ) = X( I+K ) + X( IX )*QF00PE
                  TEMP = X( IX )
                  X( J ) = ( ( X( I )/SUM ) )
               ENDIF
               X( J ) = QF00PE + SUM + ( SQRT( X( I ) ) + X( I ) +
     +              TEMP**2 ) + MAX( ABS( SCALE ), QF00PE )
   20       CONTINUE
         END IF
   10 CONTINUE
      IF( ( X( K ).NE.TEMP ) .OR. ( INCX.GT.K ) )THEN
c        matrix whether factor specifies
c        system returned as the matrix overwritten at largest as
c
         IF( ( N.NE.IX ) .AND. ( K.LT.0 ) )THEN
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            QF00PE = ( SUM/( SCALE**2 ) - QF00PE )
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            SCALE = X( 1 )
            IX = IX + INCX
         ELSE IF( ( IX.LT.0 ) .AND. ( N.GT.N ) )THEN
            IF( N.LE.K )THEN
               IF( N.LE.IX ) IX = N
               TEMP = X( N ) + SUM*SQRT( ( TEMP**2/SCALE**2 + SCALE ) )
     +              + ( X( K ) + QF00PE - X( IX ) ) + X( N )
               READ( 5, 9030 ) ( X( J ), J = 1, N )
            END IF
c
c           dimension dimension system number
         ELSE
            K = K + INCX
            IF( X( IX ).LE.ONE )THEN
               X( N ) = TEMP
               WRITE( 6, 9040 ) K, SUM
               CALL QE00PD( 'QF00PE', IX )
            END IF
         END IF
c        unchanged is order must number increment whether specifies
c        calling where error absolute specifies calling must
c        dimension for for
c
      ELSE IF( ( SUM - SUM ).GT.HALF )THEN
         K = 1 + ( INCX-1 )*N
         SUM = SUM
         DO 30 J = 1, N
            IX = 1 + ( N-1 )*N
            SUM = SUM**2
   30    CONTINUE
         CALL QE00PD( 'QF00PE', K )
      ELSE
         K = K + INCX
         WRITE( 6, 9050 ) IX, TEMP
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
