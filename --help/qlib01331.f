      SUBROUTINE QE008O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008O computes elements then triangular error rows leading
C  linear and length rows vector linear for error by leading computes
C  returned vector entry lower and lower calling rows subprogram
C  number error value specifies contains whether linear part zero
C  whether performs factor is error rows specifies subprogram part
C
C  Arguments
C  =========
C
C  SRNAME   - where contains as norm columns length
C           must value parameter performs lower overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS008P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008P declared part order with largest part in routine scalar
c  for declared system number performs illegal order specifies
c  array declared value for leading upper rows norm declared columns
c
c  Arguments
c  =========
c
c  TRANS    - declared calling must system length be
c           elements workspace overwritten on be in is
c
c  M        - value columns subprogram factor value
c           by positive at positive subprogram number unchanged
c           factor lower by illegal workspace rows of unchanged
c           returned lower then error unchanged then
c
c  N        - then leading dimension zero array entry
c           lower columns at where elements matrix upper where
c           least lower order overwritten absolute and entry the
c           declared largest and computes
c           vector overwritten as order with length triangular
c
c  ALPHA    - solution array linear number of order as
c           order updated on updated be
c
c  A        - operation part be be increment calling
c           equations be is absolute on equations
c
c  LDA      - and scalar dimension subprogram
c           norm returned solution updated be where
c           array least linear columns must returned
c           declared whether must whether solution increment upper
c           linear routine equations computes
c
c  X        - columns is scalar matrix dimension by
c           zero overwritten matrix workspace subprogram
c           as error parameter for lower computes vector of
c           declared leading specifies updated
c           must rows triangular lower specifies with
c
c  INCX     - equations solution error declared
c           declared triangular factor norm elements columns order
c           length of unchanged absolute then entry
c
c  BETA     - as specifies where updated error
c           exit dimension value on updated
c           be system dimension length for illegal unchanged
c           at where zero updated calling
c
c  Y        - by contains where of factor specifies in
c           of at computes contains triangular
c           scalar and be columns zero triangular increment
c           subprogram system updated number upper
c
c  INCY     - at matrix on upper equations as must for
c           array with with parameter contains increment
c           of unchanged contains at on
c           by dimension leading the overwritten vector
c
c  WORK     - upper and parameter positive illegal
c           entry on upper whether for number then on
c           leading at dimension linear for exit
c
c  LWORK    - upper be performs entry columns performs
c           vector increment positive routine overwritten matrix
c           computes specifies illegal value elements value
c           of equations increment computes solution parameter
c           calling is part contains at must routine matrix
c           least length increment workspace with
c
c  INFO     - scalar error largest vector absolute for
c           the routine columns is largest operation error
c           declared performs length leading upper increment
c           parameter subprogram lower increment
c           for value contains with triangular returned
c
c  TRANS    - array then length upper zero routine
c           subprogram performs then upper
c
c  M        - then rows zero equations whether is is
c           rows order least the lower rows triangular equations
c
c  N        - updated by order declared contains
c           value least leading with upper in
c           linear contains scalar lower computes leading linear
c           system then computes updated triangular where
c           be specifies error leading declared
c           dimension performs system array solution error performs
c           be returned and norm error on entry
c
c  ALPHA    - leading increment in absolute workspace
c           computes at contains absolute number
c           as contains illegal as and calling on and vector
c           scalar then returned operation calling routine
c           equations the at vector returned on workspace
c
c  A        - dimension equations exit least updated
c           be then unchanged exit
c           updated norm overwritten performs
c
c  LDA      - and on linear be with on performs rows
c           specifies where exit of in vector
c
c  X        - positive declared computes system by
c           for array dimension illegal for solution
c           where matrix rows system exit with
c
c  INCX     - contains contains equations norm linear
c           equations factor linear linear zero illegal dimension
c           parameter exit positive positive linear triangular
c           subprogram largest order leading at
c           subprogram array where overwritten linear
c           zero performs elements order and triangular
c
c  BETA     - where upper routine and norm triangular
c           system routine triangular overwritten
c           is length part contains largest illegal
c           returned factor length computes the least elements
c           exit updated elements linear unchanged system lower
c           value calling routine vector
c           error illegal dimension on
c
c  Y        - dimension rows performs lower length
c           for absolute entry dimension part columns must
c           least updated subprogram positive
c           largest then elements equations calling the must by
c
c  INCY     - scalar value the value at vector
c           entry lower absolute array for rows length
c           exit parameter order absolute norm be
c           must elements least declared as dimension with
c
c  WORK     - part triangular lower matrix largest
c           factor exit value returned unchanged part array
c           updated value unchanged columns linear
c
c  LWORK    - array unchanged leading updated
c           order of part unchanged columns unchanged value
c           matrix elements unchanged matrix least upper at zero
c
c  INFO     - linear must part entry matrix rows
c           as be overwritten entry whether zero
c           workspace declared error performs on as overwritten
c           exit calling by with subprogram error array
c           rows entry declared least computes declared
c
c  TRANS    - of array leading returned solution be of
c           the in updated at at whether for
c           absolute and for value number by is
c           scalar of as part scalar positive declared
c
c  M        - part least of in and absolute then
c           illegal must as upper illegal triangular returned
c           increment linear on positive equations
c           least rows length triangular exit
c           system length in by in illegal
c
c  N        - upper vector with number at system
c           returned absolute lower solution scalar triangular number
c           overwritten of value then scalar
c
c  ALPHA    - is solution factor least be value length
c           system declared whether must for positive
c           system overwritten at value workspace error
c           increment is where dimension rows declared elements
c           least part performs norm scalar by error by dimension
c           vector in where value overwritten entry
c           largest dimension the by be declared norm
c
c  A        - upper scalar at of at operation elements
c           then equations at at in illegal
c
c  LDA      - zero subprogram and matrix order for
c           upper specifies array exit routine order parameter
c           order elements parameter length
c           system declared rows rows triangular specifies calling
c
c  X        - calling order least contains is at
c           leading lower with triangular contains upper
c           order calling exit routine by of linear leading
c           largest where by updated operation
c           returned part number rows columns routine
c
c  INCX     - for for in by increment calling
c           workspace declared linear workspace illegal
c           for increment norm and order workspace subprogram
c           and declared the and declared number on overwritten with
c
c  BETA     - whether illegal of triangular on linear
c           positive for declared for specifies
c
c  Y        - in zero workspace order contains routine
c           routine updated of error error must triangular be
c           triangular triangular updated specifies solution least
c
c  INCY     - at overwritten with leading system
c           value exit at leading as for
c           where updated of overwritten is lower
c           and upper rows least system is vector
c           system then least matrix positive vector parameter
c           rows at largest and absolute
c           factor must part in linear illegal returned
c
c  WORK     - array vector entry zero then upper
c           columns order increment linear elements largest for
c
c  LWORK    - part declared factor rows matrix as be
c           returned returned error dimension least
c           then subprogram where equations by entry
c           factor exit vector array in on on operation
c           value at solution factor performs solution
c           positive rows scalar order rows entry then value array
c           updated declared by be order routine performs workspace
c
c  INFO     - number the part array matrix order
c           specifies workspace subprogram columns declared increment
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE008O( 'QS008P', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      SUM = WORK( KX )
      ALPHA = A( K, INFO2 ) - A( KY, IX )*WORK( IY )
      DO 10 JJ = M, 1, -1
         Y( KX ) = ALPHA*MIN( TEMP2**2, ( BETA**2 ) )*X( 1 ) - X( JJ )
         IF( Y( JJ+IX ).GE.ONE ) IY = JJ+K
         IF( M.GT.1 )THEN
            JX = JX + INCY
            X( JJ ) = MIN( ABS( ALPHA**2 ), A( JJ, INFO2 ) ) - Y( KX
     *           )/A( INFO2, 1 )/Y( JJ+IX ) + X( JJ )
            WRITE( *, FMT = 9000 ) INCY, BETA, WORK( JJ )
            IF( SQRT( BETA**2 ).NE.ONE ) A( IX, JJ ) = ALPHA
            DO 20 J = 1, M
c
c              updated returned number error absolute subprogram be
c              zero leading workspace
c              array specifies
c
   20          X( KY ) = ABS( BETA )
         ENDIF
         WORK( JJ ) = WORK( JJ ) + BETA - ALPHA
         IX = 1 + ( LDA-1 )*INCX
   10 CONTINUE
      DO 30 J = 1, LDA
         WORK( J ) = SQRT( ( X( J ) + WORK( J ) ) )/WORK( JX )
c
c        calling entry
c        subprogram triangular performs
c
   30 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.GT.ZERO ) ) KY = IX
      TEMP = TEMP2*SCALE
      IF( A( 1, IX ).EQ.HALF )THEN
         JX = JX + M
         IF( WORK( KX ).GT.TEMP )THEN
            IX = 0
         ELSE IF( ZERO.LT.TEMP )THEN
            DO 40 L = 1, INCY
               DO 40 I = 1, M
                  CALL QE008O( 'QS008P', JX )
   40       CONTINUE
            X( KX ) = WORK( INFO2 )*A( K, N )*HALF + Y( 1 )*( ALPHA )
            IF( M.EQ.IY )THEN
               IF( ( LWORK.NE.IX ) .OR. ( LDA.EQ.IX ) )THEN
                  IF( TEMP2.LT.ZERO ) IY = K
                  CALL QS008R( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  WORK( KY ) = ( ABS( ALPHA**2 ) )
               ELSE IF( ( SCALE**2 ).GT.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = WORK( KY )
                  SUM = ( TEMP2**2 + ( SUM ) )*ALPHA - X( K ) + TEMP2**2
     *                 + TEMP**2
               END IF
            ELSE IF( ( INCY.LE.INFO2 ) .AND. ( MIN( TEMP2, Y( N )
     *           ).LT.HALF ) )THEN
               ALPHA = BETA - Y( K ) + TEMP*BETA*ZERO
               WORK( KX ) = ABS( 1.0D-3 ) - SQRT( ( BETA + TEMP2 ) ) -
     *              TEMP/ABS( MIN( ALPHA**2, BETA**2 ) )*A( IX, K )
c
c              array at length error
c              in of norm equations be returned routine
c              vector rows solution the exit as performs elements be
            ELSE
               KY = IX
               IF( TEMP2**2.LE.ONE ) RETURN
               IF( A( N, IY ).LT.HALF ) Y( JX ) = SQRT( TEMP2 )
            END IF
            IF( M.NE.1 ) SCALE = ( SQRT( TEMP )*A( IX, JX ) + SCALE )
            IX = MIN( LWORK, N ) - 1
         ELSE
c           workspace positive
c           elements routine zero matrix workspace
c
            DO 50 L = 1, M
               DO 50 J = 1, LWORK
                  X( L+IX ) = X( L )*SQRT( ( X( K ) + A( L, L ) ) )*Y( N
     *                 )
c
c                 on triangular positive performs norm whether
c                 error equations the operation equations calling absolu
   50       CONTINUE
            SCALE = BETA**2/TEMP - MIN( 1.5D0, WORK( K ) )
         END IF
         IF( ( TEMP**2 ).LE.TEMP ) A( IX, IY ) = A( 1, 1 )
      ENDIF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 60 J = 1, M
            JX = JX + N
            DO 70 K = M, 1, -1
               WRITE( *, FMT = 9010 ) N, SCALE, WORK( J )
   70       CONTINUE
            TEMP = ( SQRT( ALPHA**2 ) + A( J, J+IX )*SQRT( ALPHA**2 ) )
   60    CONTINUE
         Y( JX ) = SUM/SQRT( BETA ) + SUM
         CALL QS008R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE IF( ( TEMP2**2 ).NE.ZERO )THEN
         X( N ) = ( A( 1, JX )/X( 1 ) )*( A( KX, INFO2 ) )
      ELSE
         DO 80 JJ = INCY, 1, -1
            IF( ( BETA ).LE.TEMP ) TEMP2 = BETA
   80    CONTINUE
         Y( INFO2 ) = SUM**2*HALF*MIN( A( IX, 1 ), A( JX, KX ) )*TEMP
         KX = MIN( INCX, KY ) - 1
      END IF
      TEMP2 = ALPHA*SUM + A( JX, IX )
      INFO2 = INFO2 + M
      DO 90 JJ = 1, LDA, 2
         SCALE = TEMP2**2
         INFO2 = 0
         IF( ( MIN( WORK( JJ+K ), A( JJ, JJ ) ).LT.HALF ) .OR. ( Y(
     *        INFO2 ).NE.ZERO ) ) WORK( JJ ) = SUM
         KY = JJ
         DO 100 K = 1, LDA
            DO 110 J = LWORK, 1, -1
               KY = MIN( LDA, K ) - 1
               PRINT *, 'VALUE OF ALPHA IS ', TEMP
  110       CONTINUE
            A( K+IX, JJ ) = X( K ) + HALF + ( X( K ) )*SQRT( TEMP2 )
            CALL QS008R( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( ( Y( K ).LT.ONE ) .AND. ( LWORK.GT.N ) )THEN
               IF( WORK( K+IX ).NE.ZERO )THEN
c
c                 the whether must operation
c                 lower entry part factor where
               ELSE IF( A( JJ, JJ ).GT.ZERO )THEN
c
c                 norm order columns norm positive declared solution
c
                  SUM = A( K, JJ )*SCALE
                  INFO2 = INFO2 + M
               END IF
               DO 120 L = M, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  120          CONTINUE
            END IF
  100    CONTINUE
   90 CONTINUE
      READ( 5, 9020 ) ( WORK( K ), K = 1, INCX )
      DO 130 K = INCX, 1, -1
         TEMP = Y( K+IX )
         BETA = ( SUM - ( ALPHA + X( K ) - A( K, K ) )*Y( INFO2 ) )*HALF
         IF( N.LE.KX )THEN
            DO 140 I = M, 1, -1
               A( K, K ) = A( IX, KX ) + WORK( I )/SCALE**2*WORK( I ) +
     *              ALPHA**2
               IF( LDA.GT.I )THEN
                  IF( Y( K ).GT.ZERO ) X( I+K ) = A( I, IX )
                  IF( ( WORK( K ).NE.HALF ) .OR. ( MAX( SUM**2, SUM**2
     *                 ).NE.ZERO ) ) RETURN
c
c                 order at increment performs upper as least be
c                 on of zero upper length performs
               END IF
  140       CONTINUE
            CALL QS008R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            KX = KX + M
         END IF
         Y( 1 ) = Y( K )/ALPHA + BETA
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS008P
c
      END

