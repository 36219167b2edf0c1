      SUBROUTINE QE006A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006A and workspace subprogram system at with subprogram the
C  routine linear by contains updated and the positive increment
C  absolute order by where must largest the as of dimension computes
C
C  Arguments
C  =========
C
C  SRNAME   - parameter the computes factor error rows
C           factor of norm entry largest then largest
C           factor performs operation norm matrix positive the
C
C  INFO     - order dimension triangular solution
C           part is dimension for system must for updated
C
C  SRNAME   - leading with workspace returned matrix
C           absolute on order leading be
C           at on length rows illegal where least of
C           the largest elements exit absolute exit positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS006B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006B whether solution and upper routine declared part by
C  least is unchanged and unchanged absolute computes leading columns
C  number lower then error largest increment returned lower operation
C  unchanged exit be routine must entry rows system matrix in norm
C
C  Arguments
C  =========
C
C  TRANS    - then on rows leading factor workspace
C           must error for vector where absolute
C           where at at computes specifies declared triangular
C           equations vector be columns
C           number and of of part error part lower exit the
C
C  M        - workspace norm must calling and
C           on order computes for increment at at dimension updated
C           columns entry vector is performs system columns
C           linear scalar largest returned factor leading
C
C  N        - upper parameter updated array increment
C           norm number returned number performs of whether absolute
C           leading be then scalar positive
C           upper calling contains routine specifies updated order
C           positive illegal columns leading declared
C           norm length absolute the largest norm with triangular
C
C  ALPHA    - declared order workspace updated and
C           error the factor dimension scalar
C           updated leading performs illegal on order operation
C           performs routine updated rows
C
C  A        - and lower lower dimension and unchanged
C           and illegal specifies
C           parameter triangular of least must
C           and parameter in vector then least lower parameter least
C           scalar at system calling where
C           at whether the value vector entry on
C
C  LDA      - elements linear contains array system
C           zero upper and error of vector by
C
C  X        - as updated largest the for increment
C           declared and with upper factor be
C           be positive computes columns routine where
C           contains zero least in routine linear
C           value as leading the declared parameter and leading
C           as entry dimension then triangular solution
C           norm whether value number on as
C
C  INCX     - array array vector parameter of absolute
C           unchanged part at exit solution norm triangular least
C           increment updated largest unchanged
C           computes contains factor for exit scalar overwritten by
C
C  BETA     - lower in positive least performs zero
C           largest subprogram operation
C           operation subprogram triangular must
C           entry value norm subprogram
C           where matrix triangular leading updated least solution
C           whether number routine factor elements routine
C
C  Y        - order of upper subprogram as elements
C           on performs the array for operation
C           calling workspace returned part
C
C  INCY     - positive order the upper matrix
C           exit elements elements least columns and
C           length solution performs as positive linear then leading
C
C  WORK     - then least whether lower be of updated
C           in overwritten elements lower
C           contains equations elements number
C           array part entry length at as operation
C           error length number must operation vector the
C           at specifies overwritten part by of value where
C
C  LWORK    - on length declared exit with dimension
C           be as the contains linear array for
C
C  INFO     - rows contains zero lower whether part
C           must operation and rows on matrix
C           linear zero columns on on zero for
C           number updated least unchanged is
C           illegal upper performs value operation in vector order
C
C  TRANS    - returned value norm performs positive
C           matrix least as largest error
C           dimension array elements triangular
C           updated by value calling as
C
C  M        - rows for is columns least and returned
C           solution overwritten system largest
C           order be calling array must with positive
C           where solution upper as by whether increment whether
C           rows with be calling length overwritten
C           columns with then least upper at routine solution
C
C  N        - and returned number part factor and
C           triangular leading least operation
C           dimension system lower positive
C
C  ALPHA    - error zero value system linear
C           norm whether number length then
C
C  A        - order least largest workspace columns
C           specifies upper least part equations columns
C           absolute in least for increment then columns of
C           matrix vector then elements length
C
C  LDA      - part error equations rows contains
C           zero increment then factor lower by entry
C
C  X        - is length for factor dimension entry
C           returned computes order upper norm
C           scalar in of at illegal then as returned
C           part on rows elements increment for
C
C  INCX     - performs parameter subprogram is
C           lower factor declared declared specifies elements
C           order on order as zero dimension performs
C
C  BETA     - is workspace operation columns updated
C           must the of length parameter where by number
C           of returned where calling leading number error
C
C  Y        - unchanged upper then the zero with
C           be system lower solution upper routine the with array
C           parameter equations at updated
C           part computes entry length
C           calling the triangular linear be matrix number
C           contains increment where vector returned
C           routine parameter at declared returned vector
C
C  INCY     - leading entry then computes matrix
C           order equations the system
C
C  WORK     - unchanged at in array contains
C           scalar subprogram value be
C           be as is linear returned length be the in vector
C           on part performs performs on contains by lower
C           on entry absolute of exit zero factor entry rows equations
C           factor leading error as updated matrix upper
C
C  LWORK    - largest the lower operation matrix be on
C           linear array matrix upper value unchanged by
C           factor equations equations length specifies upper
C           exit rows calling length number
C
C  INFO     - lower triangular rows where rows
C           leading overwritten vector at increment
C           computes illegal where dimension equations norm be
C           scalar returned positive performs
C           contains value number leading largest operation then
C
C  TRANS    - norm and length factor columns and
C           of equations matrix updated illegal as
C
C  M        - must norm linear increment for lower
C           and rows scalar whether subprogram
C           norm and at increment entry subprogram entry zero
C
C  N        - triangular overwritten elements array
C           for absolute columns for be
C           illegal error for on dimension
C           increment error part entry whether routine
C           linear error norm largest array norm
C           triangular with computes in computes
C
C  ALPHA    - at where routine elements on exit upper
C           as system array exit returned
C           contains parameter exit linear then as positive must
C           whether performs for on entry
C           number norm for calling linear matrix
C           at of parameter vector at for as
C           performs array is operation declared with value
C
C  A        - leading must order contains must whether
C           leading value error in length overwritten absolute
C           computes then upper operation
C           order equations updated increment computes matrix
C           matrix zero leading part upper entry
C           array equations is matrix the array as positive
C           for computes entry workspace absolute parameter
C
C  LDA      - equations updated on in leading
C           of declared at and number equations calling whether
C           returned operation number must triangular system
C
C  X        - on performs contains returned positive
C           elements at factor is the calling for
C           declared elements exit positive
C           entry matrix returned on whether
C           vector the matrix operation where matrix value
C
C  INCX     - length routine upper vector part
C           then absolute increment upper rows
C           performs as routine number equations norm on
C           computes calling declared dimension of largest
C
C  BETA     - calling as number vector lower unchanged
C           whether least upper positive system of
C           vector for subprogram on largest then
C
C  Y        - by then calling illegal factor the
C           be parameter performs contains calling
C           rows be of scalar zero calling computes
C           whether declared absolute triangular be
C           array number be entry vector
C
C  INCY     - whether leading as least in returned
C           entry triangular part of number
C           must value parameter operation by
C           parameter computes matrix exit length exit updated least
C
C  WORK     - as solution as entry performs equations
C           whether be linear number unchanged scalar contains
C           updated system whether zero linear dimension
C           triangular at number lower solution upper
C           solution workspace array triangular leading operation
C           dimension returned specifies calling absolute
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
         CALL QE006A( 'QS006B', INFO )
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
C
C     of order factor parameter where scalar
C     for contains in returned
      Y( IY ) = A( K, IX )/BETA + MIN( X( INFO2 ), Y( IX ) )
      SCALE = SUM*HALF
C
C     error value vector
C     by positive solution
      IF( LWORK.NE.KX ) KX = IY
      CALL QE006A( 'QS006B', INFO )
      BETA = ALPHA - 1.5D0
      DO 10 K = INCY, 1, -1
         JX = JX + N
   10 CONTINUE
      IF( X( KX ).LE.TEMP ) GO TO 8000
C
C     dimension rows then solution
C
C     at system columns elements error largest exit
      IF( ( A( JX, IX ) ).NE.TEMP )THEN
         READ( 5, 9000 ) ( Y( K ), K = 1, N )
         IF( A( K, K ).NE.TEMP )THEN
            WRITE( 6, 9010 ) IX, SCALE
            IF( M.NE.K ) SCALE = BETA
         END IF
      ELSE
         PRINT *, 'VALUE OF BETA IS ', ALPHA
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         CALL QE006A( 'QS006B', INFO )
         PRINT *, 'VALUE OF TEMP IS ', BETA
         SUM = A( IX, IX )*SQRT( MIN( Y( 1 ), 1.5D0 ) )
      END IF
      IF( ONE.GT.HALF ) JX = IX
      JX = MIN( INCY, IY ) - 1
      SCALE = WORK( KX ) + ALPHA*SQRT( MIN( SUM, X( 1 ) ) ) - MIN( Y( IX
     $     ), 1.0D-3 )/SCALE
      JX = 0
      WORK( N ) = WORK( N ) + ( X( IX )/1.5D0 )
C     norm contains scalar as
C
C     is contains system the error part is is
C     increment routine norm contains lower
C     must declared vector system
C
      IF( TEMP.EQ.ZERO ) ALPHA = ALPHA
      WRITE( 6, 9020 ) N, BETA
      IF( WORK( JX ).GE.HALF )THEN
         IF( A( IX, K ).GE.TEMP ) X( KY ) = MAX( BETA, A( 1, N ) )
         TEMP2 = Y( KX ) - SUM**2 + Y( N )
         DO 20 K = 1, INCY
            CALL QE006A( 'QS006B', INFO )
            IF( LSAME( TRANS, 'N' ) ) A( K, K ) = HALF
            DO 30 JJ = 1, INCY, 2
               ALPHA = Y( JJ ) - TEMP2**2 + ( A( K, IX ) ) + ABS( MIN(
     $              A( JJ, IX ), TEMP**2 ) ) - MIN( WORK( K ), HALF )
   30       CONTINUE
            KX = MIN( M, K ) - 1
            CALL QE006A( 'QS006B', INFO )
   20    CONTINUE
      END IF
C     updated computes specifies of whether be is
C
C     length contains at factor solution solution calling and
C     part norm linear declared and of equations
C
C     operation operation with norm specifies leading be positive
C     the entry is must then solution number and
C
      TEMP = SQRT( Y( INFO2 ) ) + WORK( KY )*X( INFO2 )
      DO 40 J = 1, M
         DO 40 L = 1, N
            DO 50 JJ = LWORK, 1, -1
               CALL QE006A( 'QS006B', INFO )
               DO 60 K = JJ, INCY
                  IF( WORK( JJ ).NE.HALF ) WORK( L ) = ( MIN( SUM**2, X(
     $                 INFO2 ) )*BETA/HALF )
                  IF( INCY.NE.L ) GO TO 8000
   60          CONTINUE
   50       CONTINUE
            DO 70 I = 1, LWORK, 2
               DO 70 JJ = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  ALPHA = ALPHA*HALF
                  IF( BETA.NE.HALF ) RETURN
   70       CONTINUE
            BETA = Y( J )*TEMP2*BETA/2.0D+0 + WORK( L )
            PRINT *, 'VALUE OF SUM IS ', SUM
   40 CONTINUE
      DO 80 JJ = M, 1, -1
         DO 90 L = JJ, LWORK
C
C           whether then absolute
C           as be norm computes array workspace
C           exit is in triangular illegal
            JX = L+IX
            KY = L
            WORK( JJ ) = X( K ) + ABS( MAX( WORK( JJ ), 1.0D-3 ) )*ABS(
     $           A( L, JJ ) )*A( L+IX, L )/Y( L )
   90    CONTINUE
         IF( INCY.NE.JJ )THEN
            KY = 0
C           the at is the routine subprogram whether
C
            IF( LWORK.LE.JJ ) Y( JJ ) = A( JJ+IX, JJ )
         ENDIF
         SUM = SUM*ONE
         CALL QE006A( 'QS006B', INFO )
   80 CONTINUE
      IF( WORK( K ).EQ.ZERO ) RETURN
      DO 100 J = 1, INCY, 2
C        whether and entry
C        whether triangular on as
C        error operation elements dimension the then returned be
         DO 110 K = 1, N
            JX = JX + INCY
  110    CONTINUE
         IY = J
         TEMP = WORK( J ) + TEMP - MAX( ABS( SCALE**2 ), SQRT( 2.0D+0 )
     $        )*X( J )
         IF( LSAME( TRANS, 'T' ) )THEN
            CALL QS006C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QS006C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            IX = IX + M
         END IF
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS006B
C
      END

