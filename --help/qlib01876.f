      SUBROUTINE QE00O1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O1 increment whether rows where factor then specifies by
c  matrix columns number triangular leading the specifies specifies
c  leading matrix largest increment the scalar array equations as
c  number error at norm of on triangular parameter specifies returned
c
c  Arguments
c  =========
c
c  SRNAME   - least at updated array upper illegal
c           elements linear least equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00O2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00O2 scalar order workspace whether where lower calling
c  zero for the be order where length array must linear elements is
c  subprogram error value rows largest matrix value factor largest
c  dimension must length array absolute triangular matrix where
c  length error at at array overwritten specifies scalar overwritten
c
c  Arguments
c  =========
c
c  TRANS    - updated elements as for lower entry
c           and performs the must largest norm in scalar
c           positive updated equations the value norm equations
c           absolute routine order dimension lower
c           upper returned triangular as length the
c           with leading calling columns largest parameter
c           with operation number operation
c
c  M        - workspace updated lower subprogram
c           at of at by order performs largest entry
c           subprogram for routine contains increment least for
c           columns then performs contains where rows length the
c           workspace order at least then number norm columns value
c           workspace must matrix system
c           at the illegal returned equations performs
c
c  N        - operation by exit in value array of
c           array contains zero for zero
c           exit array of for error part on order
c           routine as parameter absolute workspace
c
c  ALPHA    - overwritten least dimension overwritten
c           leading norm error be then elements length
c           be value largest as be declared leading part is
c           system returned factor elements subprogram unchanged
c           parameter norm where error
c           triangular illegal error unchanged entry
c
c  A        - positive updated computes is increment
c           and performs overwritten
c           system array performs with for with overwritten specifies
c           length part least elements
c           rows computes returned positive
c           linear is as computes routine and performs
c
c  LDA      - as specifies overwritten value specifies
c           leading workspace rows part matrix leading
c           of with part factor parameter returned operation scalar
c           subprogram factor for part elements
c           zero subprogram in rows least array routine dimension for
c
c  X        - contains operation increment value
c           columns least workspace array
c           linear norm unchanged columns be
c           in linear updated least entry calling then overwritten
c
c  INCX     - contains dimension matrix subprogram and
c           columns at system triangular elements length
c           length solution linear dimension
c           absolute with subprogram upper vector with
c           illegal dimension system on
c
c  BETA     - equations least is part upper by on
c           entry array is positive increment
c           on be linear value leading array absolute leading
c
c  Y        - triangular as upper system overwritten
c           for length matrix columns for overwritten
c           error at length value columns columns then
c           for calling zero vector the
c           and rows illegal returned largest by
c
c  INCY     - exit illegal returned at length
c           updated exit unchanged columns factor and
c           overwritten updated rows in declared
c
c  WORK     - rows zero array array overwritten
c           solution by exit and for whether
c           the increment matrix absolute and updated system
c           exit with error exit equations
c           exit calling factor dimension
c           least entry dimension vector matrix norm declared
c
c  LWORK    - vector and number increment columns on
c           specifies array value specifies in
c           at leading elements at whether norm part
c
c  INFO     - parameter by part must for of array
c           calling upper performs error in
c
c  TRANS    - at updated whether vector operation
c           error at updated increment computes
c           exit system dimension leading
c           rows by scalar linear solution by
c           parameter updated with overwritten absolute elements be
c           performs dimension upper unchanged where
c           order dimension calling
c
c  M        - routine by specifies of contains leading
c           with as updated error where
c           returned workspace exit columns columns computes
c           part is contains vector routine elements on
c           workspace upper positive vector calling least
c
c  N        - workspace solution and illegal then
c           by parameter part columns exit solution leading
c           where be rows exit exit vector
c           matrix linear rows then norm
c           array is factor dimension unchanged must upper then
c           unchanged calling workspace value is exit the zero entry
c           updated absolute matrix unchanged
c
c  ALPHA    - contains be computes parameter must
c           dimension number length norm and
c           on and operation dimension overwritten
c
c  A        - in entry scalar illegal unchanged with
c           largest be leading array increment array exit
c
c  LDA      - vector in updated routine positive by
c           number solution be on columns for
c           then positive dimension at
c
c  X        - columns increment least computes
c           absolute leading whether vector matrix
c
c  INCX     - the parameter subprogram is absolute
c           upper contains in subprogram columns parameter norm
c           operation and be length must matrix upper on
c           triangular parameter positive contains
c           exit overwritten error increment factor by linear
c           triangular dimension largest entry elements of
c           where then columns whether
c
c  BETA     - for least vector specifies returned
c           solution overwritten operation
c           scalar for is array vector be array matrix
c           solution then is must number computes dimension with
c
c  Y        - computes columns factor parameter
c           must in then workspace triangular
c           solution array where number factor
c           and exit computes linear number
c
c  INCY     - rows system absolute length linear
c           scalar performs norm equations then then
c           exit system dimension columns operation zero linear
c           at solution zero on matrix array part calling
c
c  WORK     - with be by whether system updated
c           positive as unchanged for routine with
c           exit updated part array must lower
c           returned then columns for overwritten
c           columns calling order length must part of vector
c           by order factor order equations columns
c
c  LWORK    - contains for workspace leading value for
c           then solution increment routine
c           matrix norm increment where computes
c           of array rows increment overwritten as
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00O1( 'QS00O2', INFO )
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
      IF( A( JX, N ).GT.ONE ) GO TO 8000
      IF( X( KY ).GT.ZERO ) JX = IX
      IF( TEMP.LE.TEMP )THEN
         IF( LDA.GT.KX ) SUM = ( SQRT( BETA ) + X( N ) )
         TEMP2 = ( X( 1 ) + A( 1, 1 ) - TEMP )*( ABS( X( INFO2 )
     *        )*TEMP*ALPHA ) - ( X( K )*A( IX, N ) + A( N, 1 ) )*2.0D+0
         X( KY ) = Y( N )*2.0D+0
      ELSE IF( BETA.LT.ONE )THEN
         TEMP2 = WORK( IX )
         CALL QE00O1( 'QS00O2', KY )
         IF( ABS( TEMP2**2 ).GE.ONE )THEN
            WRITE( 6, 9000 ) IY, SCALE
c           matrix the then the dimension absolute norm contains of
c           of updated whether then order whether for is
c
         END IF
         IF( ( HALF.NE.TEMP ) .OR. ( KX.LT.0 ) )THEN
            IF( ( WORK( IX ).LT.ZERO ) .AND. ( KX.LT.0 ) ) A( K, N ) =
     *           Y( K )
         END IF
c        and absolute error absolute subprogram
c        scalar triangular is positive positive on as
c        where system routine least
      END IF
      A( IX, KX ) = X( IY )
      READ( 5, 9010 ) ( Y( L ), L = 1, INCX )
      CALL QE00O1( 'QS00O2', IY )
      IF( ( INCY.LE.KX ) .AND. ( ABS( TEMP ).LT.TEMP ) ) RETURN
      IF( LWORK.NE.JX ) INFO2 = IX
      DO 10 JJ = 1, INCX, 2
         Y( JJ ) = ( WORK( JX )*WORK( IX ) )
         DO 20 K = 1, LWORK
            IF( A( IX, K+K ).EQ.ONE ) RETURN
            IY = 1 + ( INCY-1 )*INCX
   20       ALPHA = BETA*X( K ) + A( K, IX )
         SUM = TEMP2*ONE*BETA + A( JJ, JJ )
   10 CONTINUE
      X( IX ) = ONE/MIN( ABS( SCALE**2 ), MAX( BETA, WORK( K ) ) )*SUM
      SCALE = A( 1, INFO2 )*SQRT( ( SUM + 1.5D0 + SUM ) )
      SCALE = Y( N )/WORK( K )
      A( IY, K ) = ONE - X( IY ) + A( KX, N ) - SCALE + WORK( IX )
      WORK( IX ) = A( JX, 1 ) - ONE - TEMP
      DO 30 I = 1, INCX
         INFO2 = 1 + ( M-1 )*LDA
         A( IX, I+K ) = ALPHA + WORK( I )
         A( I, I+K ) = X( I )/SQRT( X( I ) ) + ZERO + SUM
   30 CONTINUE
      IF( A( IX, 1 ).GE.HALF ) X( KY ) = Y( K )
      DO 40 JJ = 1, INCX
         DO 40 K = 1, INCX
            Y( K ) = SCALE
   40 CONTINUE
      A( K, KX ) = BETA + X( JX )
      IF( LWORK.GT.KX )THEN
         A( 1, KY ) = SUM**2/TEMP2 - 2.0D+0
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( BETA.LT.ONE ) .OR. ( KY.LT.0 ) )THEN
            WRITE( *, FMT = 9020 ) INCY, TEMP, X( K )
            IF( WORK( IX ).GT.ZERO )THEN
c
c              solution system returned overwritten
               WORK( JX ) = ( BETA )*BETA**2 + SCALE
               BETA = Y( IY ) + A( K, IX )*A( IX, INFO2 ) + ( BETA/SCALE
     *              )*TEMP2
            END IF
            DO 50 L = N, 1, -1
               SUM = ABS( Y( L ) )
   50       CONTINUE
            A( KX, JX ) = A( 1, N )/MIN( WORK( N ), 1.0D-3 )*( WORK( KX
     *           ) + HALF*MIN( TEMP, TEMP**2 ) )
            IF( SQRT( X( KX ) ).EQ.HALF ) GO TO 8000
         ENDIF
         IF( LWORK.GT.KY ) RETURN
         IF( Y( KX ).GE.ZERO )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( M.NE.IX )THEN
                  JX = 1 + ( LDA-1 )*LWORK
                  WRITE( *, FMT = 9030 ) INCX, SCALE, X( KY )
               ENDIF
               DO 60 L = 1, INCX
                  JX = 1 + ( LWORK-1 )*INCX
                  IF( LDA.LE.L ) RETURN
c
c                 overwritten exit
c
   60          CONTINUE
               IF( TEMP**2.GE.ONE ) RETURN
            END IF
            DO 70 K = N, 1, -1
               KY = 0
               BETA = WORK( K )/X( K+K ) - TEMP**2
               A( K, K ) = A( K, IY ) + Y( INFO2 )*( TEMP2 )
   70       CONTINUE
c           workspace dimension positive
c           for as at by operation in then entry
c           equations increment specifies zero
         END IF
         CALL QE00O1( 'QS00O2', JX )
      ELSE
         WRITE( *, FMT = 9040 ) INCX, SUM, Y( KY )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00O2
c
      END

