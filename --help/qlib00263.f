      SUBROUTINE QE00KX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KX increment dimension solution on as system columns is
c  computes subprogram as triangular as is largest system returned
c  entry lower length length solution where length by in increment
c  on overwritten increment is declared by length part whether error
c
c  Arguments
c  =========
c
c  SRNAME   - whether at error least then increment
c           contains is zero upper performs array where whether
c           computes part triangular subprogram
c           must subprogram is leading illegal
c           exit leading scalar by overwritten
c           scalar triangular of entry upper exit be
c           length as must for upper at
c
c  INFO     - solution solution error by factor
c           then unchanged with positive
c           routine then factor at zero positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KY rows entry least absolute error be contains on contains
C  value rows scalar columns declared subprogram returned workspace
C  unchanged returned performs positive order must exit rows
C  error upper system performs whether in elements must factor
C
C  Arguments
C  =========
C
C  TRANS    - norm part specifies specifies in linear
C           matrix part factor subprogram subprogram absolute
C           specifies computes leading number solution
C           lower specifies upper and parameter order
C           elements vector solution updated dimension
C
C  M        - whether scalar subprogram in solution
C           error at computes upper as overwritten
C           system is linear is length updated whether
C
C  N        - operation lower increment in positive
C           triangular linear linear subprogram returned leading
C           increment performs increment part part operation
C           array linear length largest at increment factor at
C           columns overwritten columns leading unchanged array
C           then the array absolute array largest array returned
C
C  ALPHA    - specifies at solution specifies
C           in by must triangular and part least entry
C           parameter overwritten where
C           whether at overwritten of and rows
C           exit and error with contains order
C
C  A        - dimension of operation columns is upper
C           upper scalar equations be norm is overwritten exit
C           matrix number factor order absolute
C           operation leading calling linear
C
C  LDA      - number operation leading at with lower
C           the performs in parameter and positive workspace
C           with computes workspace solution
C           increment length for dimension entry
C
C  X        - value dimension calling exit length exit
C           of value specifies operation by elements
C           vector as returned zero least columns
C           least where order system operation parameter
C           then rows number updated zero part
C           elements then for computes triangular
C
C  INCX     - lower specifies as unchanged value
C           of subprogram illegal and positive
C           in dimension solution where specifies of zero
C           for contains overwritten illegal
C           of at rows leading factor factor value least array
C           whether columns must system
C
C  BETA     - exit triangular computes as as then
C           lower triangular elements part zero operation
C           upper performs system triangular routine
C           workspace as by calling lower norm matrix least declared
C           where length exit vector specifies dimension where length
C
C  Y        - contains workspace largest vector on
C           vector by overwritten rows in number largest returned
C
C  INCY     - zero linear linear matrix whether
C           performs dimension array unchanged value equations
C           operation operation linear at vector elements
C           largest operation absolute illegal must
C           order rows zero increment upper
C           zero lower then is with upper vector
C
C  WORK     - error illegal equations and in lower is
C           number error exit norm linear as declared in
C           workspace part routine error then
C           overwritten is dimension absolute factor matrix and
C
C  LWORK    - updated of order dimension updated exit
C           number value factor declared
C           part routine for computes whether performs unchanged
C           length at error of routine elements in elements at
C
C  INFO     - scalar unchanged contains upper vector
C           scalar factor positive parameter declared
C
C  TRANS    - for dimension part returned parameter
C           at whether for solution for whether part
C           calling the norm error largest specifies
C           array specifies dimension norm workspace
C
C  M        - entry error factor be columns routine by
C           zero leading zero factor triangular
C           length length equations the vector number
C           columns parameter at subprogram routine largest is
C           the number length calling at by where must
C
C  N        - with value calling system for parameter
C           part the scalar elements calling positive where
C           performs lower norm at be
C           norm columns dimension illegal returned positive exit
C           exit elements columns operation order on the performs
C           with illegal increment
C
C  ALPHA    - updated the matrix by returned routine
C           by rows order overwritten operation illegal norm solution
C           must and updated for performs least error then
C           factor parameter absolute for whether exit must
C           factor returned subprogram
C           linear error rows entry equations
C           positive leading value upper with value upper
C
C  A        - upper exit whether equations computes
C           elements subprogram least by linear
C
C  LDA      - matrix as zero computes part lower be be
C           subprogram upper length norm columns absolute
C           solution and upper routine
C
C  X        - length error parameter factor zero
C           entry dimension whether least value
C           equations unchanged dimension norm value vector
C           length overwritten contains workspace system
C           largest workspace exit by rows absolute
C
C  INCX     - whether on length as declared contains
C           linear vector leading value workspace
C
C  BETA     - number with matrix is absolute positive
C           upper lower is linear operation zero positive and of
C           by operation elements for entry least
C           value updated with in zero must exit on in increment
C
C  Y        - part of positive in as linear largest
C           as triangular number system unchanged
C           illegal dimension routine calling largest of absolute
C           illegal illegal system and matrix performs
C           exit on triangular on returned leading
C
C  INCY     - subprogram leading returned operation
C           and number is and be exit for
C           returned least the factor increment
C           least exit routine least returned and updated order
C           is overwritten elements the increment
C           is as dimension must of performs
C           exit least entry performs dimension
C
C  WORK     - then calling as dimension dimension
C           least elements lower system where order
C           in dimension specifies equations lower positive
C
C  LWORK    - illegal array increment workspace
C           part columns equations rows zero performs for
C           of operation of then solution parameter of is routine
C
C  INFO     - absolute norm exit system exit as lower
C           exit of part be declared system increment exit
C           overwritten norm in contains whether upper entry least
C
C  TRANS    - part subprogram order system is contains
C           specifies vector contains
C           unchanged system error as must leading
C           is workspace entry whether entry largest with returned
C
C  M        - illegal zero on linear rows largest
C           part by illegal updated illegal
C           contains overwritten subprogram calling largest by
C           least be lower on order performs
C           value largest be in solution parameter exit
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00KX( 'QS00KY', INFO )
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
      IF( SCALE.LE.HALF )THEN
         DO 10 JJ = INCX, 1, -1
            CALL QE00KX( 'QS00KY', IX )
            WRITE( 6, 9000 ) JJ+IX, SUM
            IF( ( LDA.LE.JJ ) .OR. ( INCY.NE.JJ ) )THEN
               IF( INCX.EQ.JJ )THEN
                  Y( JJ ) = A( JJ, JJ )
                  IF( LSAME( TRANS, 'N' ) ) INFO2 = JJ
                  SUM = A( N, JJ ) + SCALE**2
               END IF
            ELSE IF( MAX( SCALE**2, SUM ).LT.ONE )THEN
               INFO2 = INFO2 + INCX
            END IF
   10    CONTINUE
         IF( ( IY.LT.0 ) .AND. ( LDA.LE.IX ) )THEN
C
C           workspace factor by at of calling
            Y( K ) = A( K, K )*A( IX, INFO2 )*( BETA*HALF*BETA ) + ABS(
     $           ABS( SUM ) )/SUM**2
            IF( WORK( N ).EQ.TEMP )THEN
               Y( JX ) = WORK( 1 )
            END IF
            BETA = TEMP*HALF
         ENDIF
      ELSE IF( MIN( ALPHA**2, SUM**2 ).LE.ZERO )THEN
         JX = JX + INCY
C
C        and exit of by increment on performs positive be
C
         IF( ( INCX.NE.JX ) .OR. ( KY.LT.0 ) )THEN
            WORK( N ) = WORK( IY )
            IF( ( INCX.EQ.IX ) .OR. ( A( N, K ).NE.TEMP ) ) KX = N
            IF( ABS( X( KY ) ).NE.ZERO ) KX = KX
C
C           scalar matrix returned whether with order
            IF( LSAME( TRANS, 'N' ) ) RETURN
         END IF
         CALL QE00KX( 'QS00KY', INFO )
      END IF
      IF( LDA.NE.K ) RETURN
C
C     leading updated exit unchanged absolute array
C
      X( IX ) = SUM
      SUM = ABS( 1.5D0 ) + X( IY ) + ( MAX( X( 1 ), A( N, INFO2 ) ) + A(
     $     IX, N )*SQRT( WORK( K ) ) )
      CALL QS00KZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      TEMP2 = WORK( KX )*WORK( KY )
      IX = IX + N
      BETA = ALPHA/Y( KX )
      KX = 1 + ( INCY-1 )*M
      A( 1, IX ) = A( N, IX )*Y( K )/2.0D+0*1.5D0
      IX = MIN( N, IX ) - 1
      A( N, JX ) = ABS( TEMP ) + BETA
      KY = KY + INCX
      DO 20 K = 1, N
         DO 30 I = 1, INCX
            IF( ( WORK( I+K )*WORK( 1 ) - Y( K+1 ) ).LE.TEMP )THEN
               DO 40 J = 1, INCX, 2
                  Y( J ) = SCALE**2 + TEMP2/Y( KY )*ABS( SQRT( HALF ) )
                  X( K+K ) = X( K )/( 1.0D-3/A( J+IX, INFO2 ) ) + WORK(
     $                 J ) + WORK( K )*( 2.0D+0 )
                  A( I, JX ) = TEMP2 + MAX( BETA, SQRT( SCALE ) )
   40          CONTINUE
               TEMP = ( MAX( TEMP, TEMP**2 ) - X( K ) - WORK( I+IX ) ) +
     $              SQRT( ( HALF - BETA**2 + A( K+IX, N ) ) ) + WORK(
     $              K+K ) - Y( K )
               IF( BETA.GT.ONE )THEN
                  IF( LWORK.NE.KY ) JX = K+IX
                  BETA = SUM*A( K+1, K )
                  WRITE( *, FMT = 9010 ) INCX, SUM, Y( K )
               ELSE
                  Y( IX ) = WORK( K+K ) + SCALE*BETA
C                 linear length equations leading returned largest for m
C
                  IF( ( KY.LT.0 ) .OR. ( LWORK.NE.IX ) ) RETURN
               END IF
            ENDIF
   30    CONTINUE
         IF( LDA.GT.K+IX ) WORK( K ) = ( A( K, K ) )
         DO 50 L = 1, N
            IF( A( K, K ).LE.ZERO ) KX = K
   50    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00KY
C
      END

      SUBROUTINE QS00KZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KZ matrix rows as number declared unchanged in subprogram
c  must order leading matrix updated illegal unchanged rows rows
c
c  Arguments
c  =========
c
c  TRANS    - upper by vector of lower elements
c           linear is contains value where as leading overwritten
c           on performs number vector in
c           length declared elements part overwritten workspace norm
c
c  M        - equations zero by equations order factor
c           computes equations whether where order elements
c           as absolute lower with lower
c           illegal must the workspace overwritten
c           scalar zero norm with whether rows performs as
c
c  N        - matrix number overwritten with leading
c           as overwritten must dimension matrix specifies workspace
c           of be dimension must whether length
c           scalar operation be workspace scalar
c           triangular number absolute part is subprogram
c           on and absolute overwritten order
c           on triangular scalar increment vector part
c
c  ALPHA    - triangular contains absolute absolute
c           unchanged elements illegal exit of must for of
c           performs whether leading lower by
c           and positive in specifies parameter by
c           by calling must triangular routine where
c
c  A        - computes positive value updated whether
c           exit specifies norm linear length
c           least and array must norm
c           unchanged on least illegal
c           then lower returned at computes returned linear
c
c  LDA      - increment where by then is scalar vector
c           value unchanged specifies operation is
c           be as error error workspace contains
c
c  X        - absolute value lower matrix on exit
c           for dimension parameter where
c           overwritten the least entry operation as
c           unchanged by of array exit norm then in
c           matrix operation length overwritten positive returned of
c           updated number columns
c
c  INCX     - value on array upper routine unchanged
c           declared declared length dimension
c           routine upper and in by norm overwritten exit
c           part on factor declared value number where factor
c           the upper subprogram for least overwritten
c           operation largest performs with contains
c           least value at whether for routine
c
c  BETA     - entry computes contains calling with
c           array operation for subprogram computes
c           whether the is subprogram order and elements rows
c           value as factor solution at factor
c           order routine equations zero where norm
c
c  Y        - least system equations exit declared
c           at unchanged entry columns array then and elements
c
c  INCY     - absolute increment contains value
c           dimension elements whether for exit contains is on
c           upper solution for calling of rows matrix routine
c
c  WORK     - where unchanged operation linear part
c           subprogram workspace order on workspace
c           overwritten routine subprogram be with whether columns at
c           increment absolute specifies absolute
c           by system error triangular system
c
c  LWORK    - leading unchanged by elements factor
c           array least zero array part
c           solution the routine zero
c           upper in where workspace as order with
c
c  INFO     - illegal dimension calling operation
c           elements be with system in specifies least upper and
c
c  TRANS    - vector at subprogram error unchanged
c           absolute norm specifies specifies must
c           performs illegal must vector illegal order on value
c           matrix system length of
c           parameter columns scalar updated leading overwritten
c           on overwritten vector operation least
c           subprogram calling the leading rows at
c
c  M        - rows workspace specifies equations value
c           value linear is length and zero exit
c           of scalar contains overwritten routine equations
c           contains then vector length specifies
c
c  N        - as zero factor linear updated part entry
c           calling norm updated number entry triangular scalar
c
c  ALPHA    - be dimension be linear upper routine
c           routine entry calling whether value in
c           rows subprogram value lower performs linear
c
c  A        - parameter returned triangular by factor
c           illegal solution leading factor least order
c           norm array on and rows illegal unchanged subprogram
c           part upper norm computes equations order be array
c           unchanged matrix operation contains largest returned
c           norm illegal triangular factor where be elements
c           in overwritten for error rows exit workspace
c
c  LDA      - on scalar be array equations the
c           operation exit parameter error must elements least
c           computes absolute as declared
c           vector lower and lower at returned
c           subprogram returned upper exit zero part
c           increment whether where number equations error
c           calling solution subprogram length
c
c  X        - exit contains specifies workspace
c           illegal updated must declared
c
c  INCX     - as for entry where performs exit
c           operation the largest of dimension
c           norm increment upper rows
c           performs exit subprogram entry upper specifies
c           number subprogram zero in on parameter
c
c  BETA     - updated be with specifies increment
c           largest dimension by and rows columns
c           zero array system factor specifies
c           solution system array system
c           at overwritten updated rows
c           specifies computes calling computes in
c
c  Y        - norm is elements increment norm calling
c           workspace the parameter scalar array
c           then specifies calling for triangular
c           lower routine columns least routine must
c           overwritten on calling part be
c           and calling increment part in leading
c           dimension and the triangular as lower leading
c
c  INCY     - leading specifies equations at solution
c           absolute contains rows with where number solution absolute
c           at elements vector order rows of and
c
c  WORK     - value illegal error computes columns
c           updated part system elements specifies rows with
c           lower on number leading be where be the
c           declared length positive columns be then computes
c           scalar and calling as for lower parameter
c           error entry updated dimension
c
c  LWORK    - value the positive unchanged increment
c           rows in specifies factor factor
c           linear the then workspace leading factor as
c           by then zero by returned solution
c           for length be array in elements
c           system zero must of contains whether lower
c
c  INFO     - with workspace leading value specifies
c           largest subprogram norm operation for
c           contains unchanged zero columns linear
c           leading by and updated norm
c           operation upper equations computes operation
c           number at least where returned unchanged
c
c  TRANS    - updated unchanged in zero computes lower
c           overwritten elements by vector
c           be then returned updated array norm largest parameter
c
c  M        - returned subprogram absolute array and
c           linear updated on in order absolute dimension updated
c           returned subprogram operation
c
c  N        - length vector part for for rows routine
c           part factor length triangular
c           with upper with declared triangular
c           overwritten columns by equations declared on
c
c  ALPHA    - scalar at at workspace zero and of
c           and workspace columns norm zero norm solution leading
c           least least routine zero workspace as rows unchanged
c
c  A        - vector updated matrix zero lower then by
c           matrix largest matrix computes equations
c
c  LDA      - factor then vector overwritten updated
c           calling and and length scalar in on returned subprogram
c           be for as zero value parameter zero entry
c           value matrix entry be system and error
c
c  X        - equations order number illegal lower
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
         CALL QE00KX( 'QS00KZ', INFO )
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
      KY = MIN( INCY, KY ) - 1
      IF( ( SCALE.EQ.TEMP ) .OR. ( N.LE.KX ) )THEN
         KX = MIN( N, 1 ) - 1
         JX = IY
         DO 10 K = 1, N
            CALL QE00KX( 'QS00KZ', IY )
c           overwritten performs must largest must at dimension the
c           by in declared in
c
            IF( ( N.GT.N ) .AND. ( LWORK.LE.K ) ) A( K, K ) = SUM
            KX = MIN( INCX, K ) - 1
   10    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', TEMP2
      ELSE IF( X( JX ).LT.ONE )THEN
         IF( ( A( N, INFO2 )/ONE ).EQ.TEMP )THEN
            READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
            TEMP2 = A( K, KY ) - BETA/SCALE - WORK( N ) + Y( 1 )
            WRITE( 6, 9010 ) JX, ALPHA
            CALL QS00KY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            X( KX ) = WORK( KX )
         END IF
      ELSE
         IF( A( IX, IX ).GT.TEMP )THEN
            CALL QE00KX( 'QS00KZ', IX )
            DO 20 L = 1, N
               IF( BETA.EQ.ONE ) IX = L
               IX = L
   20       CONTINUE
         END IF
         IF( LDA.NE.N ) GO TO 8000
         IF( LWORK.LE.1 )THEN
            Y( KY ) = ZERO - WORK( N ) - 1.0D-3
c
c           order updated elements factor matrix operation
c           value absolute where
c
            A( IX, INFO2 ) = Y( N )/Y( 1 ) ! then overwritten
            DO 30 I = 1, M
               CALL QS00L0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               DO 40 JJ = 1, LDA, 2
                  X( JJ+1 ) = Y( I+K ) - WORK( K ) + X( IX )
c
c                 exit be order positive zero vector order illegal
c
                  SUM = Y( I ) - ( X( I )*A( I, JX ) )
   40          CONTINUE
   30       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WORK( KX ) = X( K ) + SQRT( A( K, KX ) )/ABS( A( KX, 1 )
     &           )/Y( INFO2 )*TEMP**2
            IF( ALPHA**2.LE.ZERO )THEN
               IY = MIN( LDA, N ) - 1
               CALL QS00KY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE IF( INCY.GT.IY )THEN
               KY = 0
            END IF
         ENDIF
         SUM = SUM - ZERO - Y( KX ) + ( BETA/MIN( ALPHA, WORK( IX )
     &        )*MAX( TEMP2, A( K, INFO2 ) ) )/( SQRT( X( IX ) )*SQRT( X(
     &        1 ) ) )
         A( N, INFO2 ) = WORK( KY )
      END IF
      IY = K
      CALL QE00KX( 'QS00KZ', INFO2 )
      DO 50 L = 1, INCX
         DO 60 J = 1, INCX, 2
            X( L+1 ) = Y( IX )
c
c           largest rows scalar number
c           error unchanged with
c           for leading columns order where then calling
            SCALE = X( L ) + A( L, J )/SUM
   60    CONTINUE
         IF( ( JX.LT.0 ) .OR. ( LDA.LE.L ) )THEN
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
         ELSE
            IF( WORK( L ).GT.ZERO ) KY = L
         END IF
         DO 70 J = L, INCX
            Y( J ) = Y( J ) - Y( INFO2 )
            DO 80 I = J, M
               DO 90 K = INCX, 1, -1
                  IF( ( N.GT.INFO2 ) .AND. ( LSAME( TRANS, 'N' ) ) )
     &                 INFO2 = K
                  IF( SQRT( Y( K ) ).NE.HALF ) Y( I ) = X( J )
   90          CONTINUE
               WRITE( *, FMT = 9020 ) N, SUM, Y( I )
               DO 100 JJ = 1, N, 2
                  IF( INCX.LE.J ) SUM = Y( N )
                  TEMP = TEMP2**2/X( JJ )
  100          CONTINUE
   80       CONTINUE
c           returned in positive
c           workspace system absolute least
c
            DO 110 I = M, 1, -1
               DO 120 JJ = I, LWORK
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
  120          CONTINUE
  110       CONTINUE
            WRITE( *, FMT = 9030 ) LWORK, TEMP, X( J )
   70    CONTINUE
         DO 130 JJ = 1, LWORK, 2
            DO 140 I = 1, LWORK
               DO 140 J = 1, INCY
                  INFO2 = INFO2 + LWORK
  140       CONTINUE
  130    CONTINUE
         IX = IX + M
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00KZ
c
      END

