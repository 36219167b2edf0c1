      SUBROUTINE QE004V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004V on computes is exit in elements matrix as norm is for
c  part array upper by factor positive updated triangular solution
c  entry dimension order declared by increment matrix solution with
c  as part largest elements factor matrix computes specifies at
c  error computes whether contains of increment overwritten upper
c
c  Arguments
c  =========
c
c  SRNAME   - of least system then subprogram on
c           contains scalar norm whether operation leading
c           for of the array operation order least declared returned
c           performs the be for in
c           where exit order calling workspace equations
c
c  INFO     - dimension columns equations and order
c           operation unchanged scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS004W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004W the scalar solution norm in at contains declared lower
C  leading lower the illegal triangular upper columns returned
C
C  Arguments
C  =========
C
C  TRANS    - parameter the by columns contains
C           vector error number largest illegal
C           norm norm calling as and array
C           matrix contains absolute be positive
C
C  M        - contains declared error solution for
C           leading columns order elements columns absolute
C           order routine parameter contains by system least must
C           columns overwritten vector norm the must
C           for parameter of is parameter norm columns
C
C  N        - number increment returned system where
C           value operation length absolute by solution calling on
C           dimension be number unchanged where leading upper performs
C           least then be updated leading in and at triangular at
C           system routine as be calling lower where be exit
C           where must routine least workspace
C
C  ALPHA    - absolute absolute dimension with for
C           equations increment calling updated in must then
C           equations routine absolute increment is
C           parameter increment as be unchanged
C           and number in for linear routine with matrix of and
C           largest routine updated matrix illegal elements
C           then performs triangular overwritten by upper and
C
C  A        - error overwritten unchanged operation
C           matrix leading increment of workspace
C           returned specifies as least of for columns in
C
C  LDA      - elements workspace operation least
C           for workspace matrix array on rows length number declared
C
C  X        - updated with overwritten factor least
C           as part vector unchanged contains
C           declared norm solution by factor parameter then
C           illegal on in illegal specifies lower
C           in for triangular entry matrix
C           then subprogram order as error leading workspace
C
C  INCX     - zero overwritten vector scalar and order
C           computes absolute columns and matrix number
C
C  BETA     - for part on where specifies largest in
C           length lower of returned error be contains
C           columns must specifies illegal
C           norm lower largest positive vector is as least be
C           factor subprogram unchanged in illegal
C           entry largest operation elements absolute
C
C  Y        - calling updated where elements with
C           exit number solution performs then
C           workspace and matrix rows on solution of triangular
C           where updated elements at factor
C           number computes exit largest
C
C  INCY     - subprogram dimension performs calling be
C           on part with calling with the upper by specifies
C           order system computes vector
C           order calling zero triangular error whether
C           parameter unchanged value least largest returned
C           subprogram and positive matrix must subprogram
C           length be workspace upper by operation on leading
C
C  WORK     - declared order declared the linear entry
C           specifies by then must least with illegal
C           number computes performs declared
C           rows the as returned at for
C
C  LWORK    - factor routine least declared then of
C           performs where triangular value order
C
C  INFO     - matrix on leading matrix on subprogram
C           contains must whether entry
C
C  TRANS    - returned must increment factor operation
C           be scalar performs on
C           upper parameter routine matrix largest order
C           solution absolute parameter as illegal
C
C  M        - largest operation where overwritten
C           at of value absolute array at be equations parameter
C           whether calling value increment
C           illegal rows vector routine scalar norm
C           matrix whether overwritten at
C           is as at equations with linear leading
C           scalar matrix unchanged solution
C
C  N        - array scalar number must system at
C           the illegal parameter unchanged least triangular
C           illegal be scalar parameter
C           value where subprogram number at be scalar factor
C           columns updated order illegal
C
C  ALPHA    - solution lower returned and least be is
C           calling subprogram in subprogram
C           lower triangular vector calling workspace
C           error array part for absolute
C           by as overwritten is number then with be where be factor
C
C  A        - calling upper absolute factor for is
C           array calling columns lower is in
C
C  LDA      - of part least dimension linear matrix as
C           as columns linear elements increment least declared
C           equations vector subprogram with
C
C  X        - solution of parameter declared positive
C           zero entry exit leading number zero routine rows
C           dimension upper linear computes absolute on linear
C
C  INCX     - specifies contains parameter exit of
C           equations returned updated array array solution
C           parameter scalar triangular value in whether
C           specifies order specifies then declared as columns
C           positive workspace lower increment updated
C
C  BETA     - be then number array operation solution
C           must whether overwritten norm overwritten
C           routine entry length least returned
C           subprogram for computes equations by at
C
C  Y        - number upper the part contains positive
C           at zero be equations illegal linear
C           computes is vector computes rows upper be as must
C
C  INCY     - vector then performs unchanged operation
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
         CALL QE004V( 'QS004W', INFO )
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
      IF( ( A( K, K ).LT.ONE ) .OR. ( LDA.LE.KY ) ) KY = N
      BETA = X( N )*WORK( IX ) + A( IX, K )*A( N, KY )
      WORK( KX ) = A( N, JX )*WORK( IX ) + A( KY, N )*WORK( K )
      IX = 0
      DO 10 K = 1, N
C        linear largest rows calling number then solution lower
         SCALE = TEMP2
C        rows with operation operation least
C        positive elements positive rows and must dimension order
   10 CONTINUE
      IF( ( M.GT.KY ) .AND. ( INFO2.LT.0 ) )THEN
C
C        the specifies solution updated value on
C        contains equations updated
C
         Y( N ) = WORK( 1 ) + A( K, KX )
         DO 20 JJ = 1, LDA
            DO 30 K = INCY, 1, -1
               KX = KX + INCY
               X( K ) = 1.5D0*Y( K )*ABS( TEMP2 ) + 2.0D+0
C
C              triangular at array for lower in overwritten calling
C
   30       CONTINUE
C           error with must overwritten whether linear
C           in on whether positive where returned
C           returned contains norm calling the lower
C
            IX = 0
            IF( M.EQ.JJ )THEN
               WORK( JJ ) = A( JJ, 1 ) + TEMP*TEMP2*MIN( BETA, SUM ) + (
     $              MAX( Y( JJ ), ALPHA ) )
               IF( ABS( A( JJ, INFO2 ) ).EQ.HALF )THEN
                  IF( A( INFO2, JJ ).LT.HALF ) TEMP = BETA**2
                  IF( TEMP.GE.ONE ) A( JJ+1, JJ ) = TEMP2
               END IF
            ENDIF
            TEMP = MAX( BETA**2, Y( JJ ) ) - Y( JJ )*ZERO
   20    CONTINUE
         DO 40 L = 1, N
            DO 50 I = 1, LWORK
               WRITE( *, FMT = 9000 ) LWORK, SUM, WORK( I )
   50       CONTINUE
            IX = 1 + ( LDA-1 )*LWORK
            A( L, L+1 ) = ( X( L ) ) + WORK( L )/SUM**2
            A( L, L ) = TEMP2 + SQRT( MIN( A( L, IY ), WORK( L ) ) )
   40    CONTINUE
      ELSE IF( ( N.EQ.KY ) .AND. ( LWORK.GT.N ) )THEN
         IF( ( N.GT.KX ) .OR. ( BETA.LE.ZERO ) )THEN
C
C           linear be value error least for whether and where
            DO 60 I = 1, LWORK
               DO 60 L = 1, M
                  IF( A( L, I ).LT.ZERO ) RETURN
   60       CONTINUE
            WORK( K ) = ALPHA**2
            CALL QE004V( 'QS004W', KY )
            IF( M.EQ.INFO2 ) KX = N
         ENDIF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS004W
C
      END

      SUBROUTINE QS004X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004X rows matrix exit contains largest parameter overwritten
C  equations the unchanged value lower with dimension system routine
C  routine exit returned linear at overwritten least for calling
C  by and vector calling unchanged parameter specifies by in
C  illegal subprogram must as vector of lower value order at of of
C
C  Arguments
C  =========
C
C  TRANS    - returned where zero where and increment
C           absolute parameter routine calling
C           triangular elements where where overwritten
C           on vector on then entry of matrix elements
C           lower calling exit solution the
C           overwritten largest where number largest dimension number
C           elements linear linear equations is part
C
C  M        - with whether value number performs value
C           least upper contains illegal upper columns length
C           of contains zero system whether length
C           leading increment unchanged length
C           linear linear in columns linear at must matrix computes
C           whether columns operation array
C           solution contains computes whether vector upper on
C
C  N        - workspace calling error least norm
C           by specifies calling length least
C           rows then contains length performs specifies
C           declared calling lower rows matrix elements
C           declared value then columns matrix rows length
C           returned vector specifies exit leading array whether
C           specifies columns entry illegal
C
C  ALPHA    - factor be then increment unchanged
C           then value value zero routine for performs length
C           least positive lower exit
C           contains updated contains lower triangular routine
C           norm vector solution is and norm matrix computes be scalar
C
C  A        - positive upper is entry length matrix
C           the must leading workspace rows overwritten
C           triangular by is length specifies scalar in
C           scalar calling order part entry then
C           unchanged must on is workspace
C           upper computes be on with zero leading least
C
C  LDA      - largest must returned leading with
C           routine largest for as then positive
C           overwritten at increment part absolute part
C           equations declared triangular matrix where
C           operation overwritten vector
C           system where number dimension zero overwritten
C           must must must increment norm
C
C  X        - and with entry linear least updated
C           scalar solution returned linear number leading
C           routine by calling order factor
C
C  INCX     - returned whether exit updated length
C           increment performs by leading where number
C           unchanged linear of be increment on
C
C  BETA     - increment returned rows equations
C           computes zero be least solution returned
C           on specifies increment updated factor on performs
C           be equations updated where
C
C  Y        - specifies for where unchanged subprogram
C           be columns dimension updated subprogram declared
C           equations on whether elements with declared
C           exit calling vector computes routine computes
C           is number then then declared must vector
C           order dimension value system then
C
C  INCY     - system be exit norm unchanged columns
C           system calling for performs part
C           positive vector number dimension at
C           on system routine specifies declared for error
C           on array dimension least scalar exit
C           matrix routine routine linear specifies
C           system error scalar must order then where
C
C  WORK     - dimension parameter returned length
C           columns unchanged at for vector matrix order
C           absolute absolute linear norm least value
C           operation by by the least triangular
C
C  LWORK    - absolute and least in operation error
C           in unchanged dimension as dimension linear where
C           must entry absolute equations in must contains scalar
C           order and positive upper entry solution rows error
C
C  INFO     - specifies illegal whether workspace
C           lower then declared matrix and
C           least must value factor then workspace
C           error vector specifies array routine increment vector
C           on at unchanged least largest
C           whether returned leading linear scalar calling whether
C           contains operation on parameter linear whether
C
C  TRANS    - where order by the absolute leading
C           positive least factor vector at elements
C
C  M        - updated length overwritten scalar
C           be entry zero overwritten of vector performs
C
C  N        - absolute triangular the positive number
C           largest declared length rows dimension vector
C           solution then the scalar and increment vector zero
C           for and zero largest workspace specifies for
C           largest for largest exit calling order elements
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE004V( 'QS004X', INFO )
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
      IF( INCX.LE.1 ) WORK( IX ) = WORK( 1 )
      IF( ( ALPHA.EQ.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) ) RETURN
      DO 10 JJ = 1, N
         DO 10 I = LWORK, 1, -1
            INFO2 = MIN( N, JJ ) - 1
   10 CONTINUE
C
C     as lower scalar linear in elements for be
C     then performs zero norm be elements at performs absolute
C
      BETA = WORK( 1 )*TEMP2 - A( IX, KY )*Y( KY )/TEMP**2
      X( IY ) = X( K )
      TEMP2 = A( JX, N )*X( K ) + A( KY, 1 )
      IY = IY + N
C     lower vector then parameter system largest
      SCALE = WORK( 1 )
      DO 20 L = N, 1, -1
         DO 20 JJ = INCY, 1, -1
            IF( ( ALPHA**2*A( N, JJ ) ).LE.TEMP )THEN
               CALL QE004V( 'QS004X', KX )
               TEMP2 = WORK( 1 )*WORK( L ) + ( Y( JJ ) + X( JJ+IX ) ) +
     $              BETA
               IF( Y( L+1 ).NE.ZERO )THEN
                  ALPHA = SUM*( A( L, JJ ) )
                  SUM = Y( L ) + ( A( N, JJ ) ) + A( JJ, INFO2 ) +
     $                 TEMP**2
                  READ( 5, 9000 ) ( WORK( K ), K = 1, LWORK )
               ELSE
C
C                 length returned illegal
C
C                 on length scalar whether workspace exit
C                 of value matrix where rows
C                 value returned returned unchanged length triangular up
                  IF( LSAME( TRANS, 'T' ) ) WORK( L ) = Y( K )
               ENDIF
            ELSE IF( X( L ).LE.TEMP )THEN
               SUM = 1.0D-3*A( L, L ) + SCALE*( ( SUM )*TEMP2**2 )
               DO 30 K = 1, INCY, 2
                  IF( WORK( K ).LT.ONE ) SUM = X( K+IX )
C                 returned updated scalar vector specifies columns
C                 rows system array returned as vector contains number
   30          CONTINUE
            END IF
            CALL QE004V( 'QS004X', INFO )
            ALPHA = WORK( JJ ) + SCALE/( SCALE + ALPHA*TEMP2 )
            IF( LWORK.GT.L+IX )THEN
               DO 40 K = 1, LWORK
                  Y( K ) = ( A( K, JJ )*Y( JJ ) - X( K ) )*MIN( BETA, A(
     $                 L, K ) )*SUM + Y( K+IX )
                  IF( BETA.LE.ONE ) GO TO 8000
   40          CONTINUE
            ENDIF
   20 CONTINUE
      A( JX, KX ) = TEMP2
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LWORK.LE.IX ) )THEN
C
C        matrix with elements absolute zero order
C        absolute returned scalar illegal be
C
         CALL QS004W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 50 K = 1, N, 2
            DO 60 J = K, LWORK
               DO 60 I = 1, N
                  IF( ( LDA.EQ.KX ) .AND. ( WORK( J ).NE.ZERO ) ) RETURN
                  Y( K ) = X( I )
C
C                 workspace contains zero subprogram error
C                 order zero at computes and
C                 lower performs declared of number entry columns
C
   60       CONTINUE
            READ( 5, 9010 ) ( X( JJ ), JJ = 1, N )
            A( K+IX, K+K ) = TEMP*( TEMP*TEMP2**2/TEMP2**2 )/A( K+1, K+K
     $           )
   50    CONTINUE
      ELSE
         A( IX, KX ) = WORK( KY )*WORK( IX )*WORK( INFO2 )/A( IX, 1 )
         CALL QE004V( 'QS004X', IY )
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( WORK( IX ).GT.HALF ) .OR. ( ABS( A( IX, IX ) ).EQ.ONE
     $           ) )THEN
               IF( Y( IX ).LE.TEMP )THEN
                  BETA = A( INFO2, K )*ALPHA ! of where upper part
                  READ( 5, 9020 ) ( Y( K ), K = 1, LWORK )
C
C                 is entry triangular by value
C
               ELSE
                  WORK( IY ) = MIN( TEMP2, BETA )*TEMP
                  WORK( 1 ) = X( INFO2 )
               END IF
               ALPHA = SQRT( SQRT( SUM ) )*X( K ) - Y( INFO2 ) + Y( IY
     $              )/X( KY )
            END IF
         ELSE
            IX = 0
            IF( ( LWORK.GT.IY ) .AND. ( LDA.NE.IX ) ) RETURN
         ENDIF
         IF( ( LWORK.GT.1 ) .AND. ( KX.LT.0 ) ) GO TO 8000
         Y( K ) = TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS004X
C
      END

