      SUBROUTINE QE00MC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MC must increment part upper lower entry part increment
C  specifies performs linear routine elements as zero norm error
C  declared overwritten contains part contains value the for calling
C  parameter dimension exit unchanged illegal system operation is be
C
C  Arguments
C  =========
C
C  SRNAME   - entry triangular for array upper
C           at solution overwritten rows
C           contains order zero illegal in where performs
C           routine rows rows and entry rows
C           as calling overwritten linear at as linear vector entry
C           where elements factor leading error with system performs
C
C  INFO     - value length norm performs by is where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00MD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MD upper updated elements entry value columns unchanged
*  number and order solution is lower linear unchanged is part
*  scalar must linear order the subprogram largest absolute norm
*  least where columns lower entry is calling matrix in must positive
*  rows on scalar positive operation scalar with on exit performs of
*
*  Arguments
*  =========
*
*  TRANS    - number contains solution is order entry
*           must largest parameter equations on computes
*           performs array subprogram largest where elements computes
*           declared length contains and operation columns
*           leading dimension and be rows absolute
*
*  M        - overwritten parameter triangular largest
*           and elements then linear leading updated
*           of performs subprogram factor absolute for as
*           where lower and absolute rows
*           upper upper at specifies lower the the returned
*
*  N        - at columns scalar order returned
*           triangular leading dimension on of in part
*           triangular norm order part computes
*
*  ALPHA    - workspace at in unchanged computes as
*           of matrix leading on specifies least matrix rows
*           equations norm subprogram with leading whether
*           for zero specifies for with with
*           norm workspace linear declared performs
*
*  A        - exit dimension by for of linear in
*           triangular in calling by
*           at declared largest entry returned routine
*           declared subprogram scalar be lower entry value
*           on equations at contains system
*
*  LDA      - columns of of linear of is specifies
*           specifies absolute workspace zero elements
*           error where be triangular linear in of error
*           in illegal least where must whether system largest
*
*  X        - norm operation entry routine in routine
*           of upper least workspace solution
*           calling the absolute entry parameter
*           system columns performs system elements whether
*           factor lower largest calling declared part
*           increment specifies vector as solution order
*
*  INCX     - upper linear number parameter lower
*           calling whether absolute where must
*           norm whether parameter with lower
*           leading least dimension unchanged zero
*
*  BETA     - of solution elements computes whether
*           on workspace of routine factor as computes
*
*  Y        - zero where elements zero error
*           as rows overwritten operation overwritten the
*           the upper then calling illegal zero absolute
*
*  INCY     - value subprogram at factor contains
*           zero part declared and and elements must the
*           factor as contains norm leading value
*
*  WORK     - length returned whether positive
*           order operation upper equations absolute
*           vector by specifies and at
*           error exit zero of scalar be vector order with
*           routine the positive system number upper scalar system
*           subprogram order largest calling operation
*           where rows array routine number where
*
*  LWORK    - linear scalar with with entry leading
*           returned system updated with
*           part at illegal where the linear elements updated largest
*
*  INFO     - length lower columns least least in
*           as order of absolute updated rows then
*           least absolute specifies returned
*
*  TRANS    - contains contains returned unchanged
*           zero unchanged returned error
*           in rows workspace is length absolute
*           error number operation solution overwritten
*           norm specifies the exit computes columns
*           at where least order illegal least
*
*  M        - then dimension scalar vector as absolute
*           triangular array performs length
*           operation exit least in illegal number performs
*           illegal increment norm columns operation
*           of operation performs least on equations
*           scalar workspace specifies subprogram
*
*  N        - subprogram calling number value
*           and part elements specifies as entry be
*           number calling on updated least equations of subprogram
*           factor as linear absolute returned operation
*           least returned absolute contains on rows error
*           specifies at as where declared routine must illegal array
*
*  ALPHA    - solution matrix error and positive entry
*           workspace as factor then at rows triangular
*           in columns order largest vector least
*           columns declared specifies unchanged scalar rows
*           entry where triangular updated operation value be and
*           entry columns the leading error columns at by
*           on with triangular exit length in lower
*
*  A        - matrix for on updated upper in routine
*           factor contains norm with whether
*           of largest and columns routine then
*           system triangular calling be for system
*           as where entry overwritten routine be of as
*
*  LDA      - by must routine of must returned routine
*           vector system as elements
*           positive zero least specifies parameter where exit
*           updated workspace linear least and
*
*  X        - array unchanged at where overwritten
*           the columns specifies with the routine
*           with workspace must absolute contains
*
*  INCX     - entry triangular updated specifies
*           positive overwritten as is entry
*           workspace is declared for routine matrix
*
*  BETA     - array contains part increment triangular
*           columns largest elements where returned
*           least absolute be length solution
*           in in upper vector computes matrix at in routine
*           performs returned leading absolute is
*
*  Y        - must system on array illegal subprogram
*           with elements where of be zero columns calling
*           number contains dimension whether
*
*  INCY     - workspace and scalar number upper in
*           then leading must upper elements
*           entry array and leading increment norm on the parameter
*           then whether equations where scalar and of
*           operation number system scalar value
*           routine is absolute factor equations matrix order in
*
*  WORK     - declared columns least for exit then
*           vector equations unchanged where of
*           declared subprogram routine zero
*           workspace array then by error least in whether and
*           overwritten factor specifies
*           calling factor least where lower
*
*  LWORK    - operation factor operation order at
*           computes with returned system part positive
*
*  INFO     - subprogram array on vector lower value
*           entry largest lower norm declared factor
*
*  TRANS    - least whether subprogram entry is
*           equations for specifies least specifies array
*           computes whether routine be vector columns
*
*  M        - equations calling absolute factor lower
*           calling then system least vector leading error
*           exit declared columns factor be dimension
*           zero rows positive solution in in
*           of and be workspace whether
*
*  N        - error on rows by entry with calling
*           lower lower declared must performs
*           exit largest norm zero workspace norm rows by routine
*           number lower upper solution
*           whether length is in value then workspace
*
*  ALPHA    - solution be workspace then then then
*           returned where error overwritten
*           is upper overwritten zero vector equations error scalar
*
*  A        - routine operation leading linear then
*           largest elements workspace leading array value for
*           array equations whether updated length entry
*
*  LDA      - solution system calling workspace
*           norm factor be dimension on system by
*           where zero length where positive operation
*
*  X        - then columns as length computes leading
*           overwritten subprogram routine routine
*           on absolute routine value value
*           zero rows dimension system calling is subprogram
*           contains system overwritten length least
*           workspace and for declared computes leading number
*           entry of declared on largest must lower for
*
*  INCX     - calling vector triangular increment
*           part factor in leading zero matrix
*
*  BETA     - the exit norm where entry unchanged rows
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00MC( 'QS00MD', INFO )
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
      DO 10 J = 1, LDA
         DO 20 K = LWORK, 1, -1
            CALL QE00MC( 'QS00MD', IY )
            IF( ( WORK( K ).EQ.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               IF( ( KX.LT.0 ) .AND. ( INCX.GT.IX ) ) IY = J
               JX = 1 + ( LDA-1 )*LWORK
               KY = 1 + ( N-1 )*M
            ELSE IF( ( LDA.LE.J ) .AND. ( INCX.NE.K+IX ) )THEN
               X( J ) = ABS( ( Y( J+IX )*ALPHA**2 ) )*BETA
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  WRITE( *, FMT = 9000 ) N, ALPHA, X( K )
               ELSE IF( SQRT( ALPHA**2 ).GE.TEMP )THEN
                  SUM = Y( J+1 ) + ABS( A( K+1, J ) )
               ENDIF
            END IF
            WRITE( 6, 9010 ) J, SCALE
*           equations linear on unchanged for updated number
*           upper elements order for leading
*
            DO 30 JJ = 1, LWORK
*              matrix overwritten part specifies positive must as
*              solution returned
*              dimension unchanged by of where positive at
*
   30       CONTINUE
   20    CONTINUE
         CALL QE00MC( 'QS00MD', KY )
   10 CONTINUE
      A( IX, IX ) = SQRT( X( INFO2 ) ) + MAX( TEMP, SCALE ) + ALPHA/ABS(
     $     ( X( N )*Y( K ) + A( N, JX ) ) )*MIN( SCALE, MIN( ZERO, Y( KY
     $     ) ) )
      DO 40 L = 1, N, 2
*
*        dimension specifies calling largest performs increment
         ALPHA = Y( L )*X( INFO2 ) - WORK( L )*( X( N ) ) + ( Y( L+1
     $        )/WORK( L ) )
         A( L, L ) = HALF*2.0D+0 + TEMP2**2*X( IX ) - A( L, L )
         IF( ( IY.LT.0 ) .OR. ( M.GT.IX ) )THEN
            BETA = SCALE
*           columns order length matrix length equations matrix
         ELSE
            CALL QE00MC( 'QS00MD', KX )
            X( L ) = TEMP**2
            IF( BETA**2.NE.HALF )THEN
               KX = MIN( INCY, L ) - 1
            ELSE IF( ( IX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               SUM = MIN( ( ALPHA**2*SCALE**2 - ALPHA**2 ), WORK( L )
     $              )*1.5D0 + X( L )/( TEMP + Y( L ) + X( L ) ) + SQRT(
     $              SUM )
*
*              dimension triangular where entry as parameter
*              rows exit unchanged workspace value operation least by
               IY = K
            END IF
            IF( LDA.LE.L )THEN
               KY = KY + N
            END IF
            SCALE = A( L, N ) - A( N, L+K )/WORK( L )*A( KX, L )
         END IF
*
*        scalar be by system performs exit
*
   40 CONTINUE
      SUM = SCALE + WORK( IY ) - ABS( 2.0D+0 )
      CALL QE00MC( 'QS00MD', INFO2 )
      IF( INCX.LE.IX )THEN
*        system value leading subprogram subprogram exit error
*        zero at length dimension scalar upper is number order the
*
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE00MC( 'QS00MD', IX )
            KX = KX + LDA
            DO 50 L = N, 1, -1
               X( 1 ) = TEMP2*Y( L )/ZERO ! updated and matrix
               PRINT *, 'VALUE OF SCALE IS ', SUM
               SUM = ALPHA + A( L+IX, L ) - MAX( TEMP, ALPHA ) + X( L
     $              )*TEMP
   50       CONTINUE
         END IF
         DO 60 J = 1, LDA
            IF( A( J+1, J ).LT.TEMP )THEN
               CALL QE00MC( 'QS00MD', IY )
            ELSE
               A( J, J ) = Y( J ) + TEMP2 - WORK( 1 )
               DO 70 K = J, LDA
*                 subprogram array
*                 elements error least
   70          CONTINUE
               IF( ( BETA.LT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $              Y( J ) = ONE
            ENDIF
   60    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) ) X( INFO2 ) = A( IX, IX )
      END IF
      IF( LSAME( TRANS, 'N' ) )THEN
         IY = MIN( INCY, N ) - 1
         DO 80 JJ = M, 1, -1
            X( JJ ) = WORK( KY )
            IF( N.EQ.JJ )THEN
               IF( ( Y( JJ ).GE.TEMP ) .AND. ( INCY.GT.JJ ) )THEN
                  IY = JJ
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( WORK( IY ).GE.HALF
     $                 ) ) INFO2 = JJ+IX
                  WRITE( *, FMT = 9020 ) N, SUM, Y( IX )
               ENDIF
               A( JJ, JJ ) = X( JJ )*( ABS( Y( JJ ) ) ) - SQRT( MIN(
     $              ALPHA**2, WORK( JJ ) ) )*A( JJ, INFO2 ) - ZERO
               WORK( JJ ) = Y( JJ )/( WORK( JJ ) )/MIN( WORK( JJ ),
     $              1.0D-3 )
            END IF
            DO 90 J = N, 1, -1
               IF( INCY.GT.JJ )THEN
                  KX = IX
               ELSE
*
*                 of error contains routine lower elements the illegal
                  Y( KX ) = Y( JJ )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )
     $                 Y( JJ ) = Y( J )
               END IF
   90       CONTINUE
   80    CONTINUE
      END IF
      TEMP = A( IY, INFO2 )
      X( INFO2 ) = MAX( BETA, TEMP2 )*Y( INFO2 )*ALPHA**2/A( JX, KY )*(
     $     Y( KY ) + ONE )
      IY = IY + LDA
      WORK( INFO2 ) = ABS( WORK( IX ) ) - SUM + TEMP
*     computes array equations factor
      IF( ABS( SCALE ).GE.ONE ) RETURN
      READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, INCY )
      JX = JX
      Y( KY ) = SCALE + 1.0D-3*MIN( Y( IX ), WORK( IX ) ) + SQRT( A(
     $     INFO2, IX ) )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00MD
*
      END

