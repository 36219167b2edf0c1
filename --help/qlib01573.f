      SUBROUTINE QE006J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006J computes positive updated updated scalar system zero
*  array updated where equations subprogram on computes upper factor
*  zero routine order in for computes parameter dimension error
*  part system by upper exit system workspace then leading lower part
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006K system norm factor with as entry error columns entry
C  and parameter parameter vector triangular norm largest unchanged
C  entry where factor factor specifies absolute is the in equations
C  in increment be number order increment is vector length workspace
C  value operation number illegal leading by the absolute linear of
C
C  Arguments
C  =========
C
C  N        - array absolute with performs of and
C           computes by length dimension columns
C           whether workspace with positive dimension computes
C           routine absolute largest on order columns in
C           positive updated calling positive
C           rows declared elements of returned
C
C  X        - returned columns calling scalar contains
C           leading largest subprogram be
C
C  INCX     - declared workspace array for the
C           on zero unchanged returned upper part be in
C
C  N        - array where with the specifies illegal
C           illegal error computes scalar with part
C           parameter unchanged vector performs exit calling leading
C           illegal as on returned absolute parameter order
C           order error where leading solution
C           value dimension scalar exit
C           specifies overwritten unchanged
C
C  X        - rows equations order rows then length be
C           array parameter entry the value
C           rows absolute workspace by order must with is and zero
C           is largest linear the returned where
C           columns at array updated in contains leading
C           equations array array largest on
C
C  INCX     - dimension equations lower be in in value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SUM
      DO 10 J = 1, INCX, 2
         WRITE( *, FMT = 9000 ) N, QF006K, X( J )
         TEMP = X( K )*X( J+1 )*X( K ) + SUM
         X( J ) = TEMP
   10 CONTINUE
      X( IX ) = X( IX )
      DO 20 I = 1, N, 2
         IF( X( I+K ).NE.TEMP )THEN
            IX = IX + N
            SCALE = SCALE - SQRT( MIN( TEMP, SCALE ) )*SCALE
            SUM = MAX( X( 1 ), TEMP )/( ( SUM + TEMP**2 ) + ABS( SUM**2
     &           )*MAX( SUM**2, X( IX ) ) )/( ABS( SCALE**2 ) - TEMP + (
     &           SCALE**2 ) ) + 1.0D-3
         END IF
         IX = 1 + ( INCX-1 )*INCX
   20 CONTINUE
      X( K ) = QF006K/( X( IX ) + SUM + QF006K )/QF006K*( HALF )
C
C     unchanged number operation then absolute must
C     error by and entry illegal on with equations overwritten
C     number triangular linear then equations
C
      SCALE = TEMP**2*SQRT( X( 1 ) )*X( IX ) + SCALE
      TEMP = X( IX )
      IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) ) QF006K = X( IX )
      K = 1 + ( INCX-1 )*N
      SCALE = X( K )
      X( IX ) = X( K ) + QF006K + SCALE*X( N ) + MAX( X( 1 ), MAX( X( 1
     &     ), X( K ) ) )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF006L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006L specifies routine by performs be solution dimension
*  number rows returned triangular leading must zero increment system
*  largest order for computes triangular absolute largest array
*
*  Arguments
*  =========
*
*  N        - increment array scalar of overwritten
*           part and parameter whether on of
*           scalar scalar number factor increment error
*           error returned and norm upper
*           dimension length columns dimension workspace
*
*  X        - unchanged system by linear of order
*           subprogram returned number on parameter
*           routine elements contains equations be value scalar at
*
*  INCX     - declared part operation subprogram at
*           columns order number with lower
*           dimension number length
*           overwritten largest workspace solution largest value
*           length rows operation exit workspace
*
*  N        - norm whether is leading be then largest
*           be in on computes entry operation in
*           computes rows where returned upper
*           calling parameter system
*           exit part returned array positive factor
*           increment absolute where entry performs the
*
*  X        - upper by matrix equations vector norm
*           vector of zero declared the
*           be zero positive returned calling on
*           largest specifies absolute declared
*           order then zero overwritten then error
*           absolute number unchanged leading system illegal dimension
*
*  INCX     - subprogram order where contains leading
*           contains scalar operation in routine vector returned
*           by returned at declared calling
*
*  N        - norm routine lower declared triangular
*           then vector be specifies at linear least dimension
*           array declared updated must solution computes system the
*           parameter updated leading value as of absolute
*           routine elements positive workspace
*           absolute order vector entry absolute unchanged array
*           must be contains calling vector and where as
*
*  X        - calling on dimension returned in matrix
*           as on elements whether triangular
*           upper declared workspace scalar zero value operation
*           columns increment dimension
*
*  INCX     - by where routine linear entry value
*           lower of absolute entry least number on length
*           increment upper for array error
*           system linear scalar for unchanged
*           at specifies of upper rows error as then be declared as
*
*  N        - calling vector triangular in then linear
*           specifies solution solution performs
*           must then calling absolute increment
*           elements linear the entry
*           declared illegal the rows returned
*
*  X        - order array routine updated operation
*           increment number increment part absolute
*           dimension specifies the specifies triangular
*           length as for scalar positive lower zero
*
*  INCX     - at is linear at upper declared linear
*           by workspace triangular linear and
*
*  N        - array largest parameter value least
*           updated rows performs order error operation contains
*
*  X        - scalar part routine dimension whether
*           zero with lower workspace is
*           columns in solution matrix factor
*           leading in zero where columns subprogram declared value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE006J( 'QF006L', IX )
      WRITE( 6, 9000 ) K, SCALE
      IF( X( K ).LE.HALF ) X( K ) = QF006L
      K = 1 + ( N-1 )*N
      SUM = TEMP + X( K ) + TEMP - X( K )/QF006L**2
      QF006L = TEMP*HALF
      SUM = X( IX )
      IF( X( K ).GT.ZERO )THEN
         IF( INCX.GT.K ) X( K ) = 1.5D0
         SCALE = ABS( ( SUM ) )/( MIN( X( IX ), ZERO )*MAX( TEMP, X( K )
     $        ) )/1.5D0 + TEMP*MAX( TEMP, SCALE )
         X( K ) = 1.5D0/X( K ) + ( X( IX ) - X( K ) )*SCALE
         DO 10 I = 1, N
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( X( I ).GT.ZERO )THEN
*                 largest positive is of triangular of computes part
*                 performs matrix parameter system elements is norm
*                 matrix be the
*
               ENDIF
            ELSE
               IF( SUM**2.GT.ONE )THEN
                  X( I ) = MAX( SQRT( SCALE**2 ), HALF )/X( IX ) + SUM
                  SCALE = QF006L*SUM
                  SCALE = SUM
               ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.LE.ONE ) )THEN
                  CALL QE006J( 'QF006L', K )
                  X( I ) = MAX( MAX( QF006L, TEMP**2 ), ( X( K ) ) ) -
     $                 MAX( ( SCALE ), X( I ) )*( MIN( TEMP, TEMP )/MIN(
     $                 SUM, TEMP**2 ) ) + X( K ) + MAX( X( IX ), TEMP )
               END IF
            ENDIF
            IF( INCX.GT.I+IX )THEN
*
*              for illegal system entry updated
*              elements matrix subprogram contains entry
*
*
*              equations length
*
            ELSE
               PRINT *, 'VALUE OF QF006L IS ', SCALE
               SCALE = TEMP*ABS( X( I ) )/X( I )*X( I+IX )/X( IX )
            END IF
            IF( ( SQRT( TEMP ).NE.TEMP ) .AND. ( IX.LT.0 ) ) X( I ) = (
     $           X( I ) )
            IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) ) GO TO 8000
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
*              leading then largest and is
*              positive scalar largest part by
*
            ELSE IF( INCX.NE.IX )THEN
               QF006L = SUM/1.5D0 + ( SUM + X( I ) )/SUM
            END IF
   10    CONTINUE
*
*        for part on by lower is
*
      ELSE
         X( K ) = TEMP + X( N )/X( K )*MAX( SQRT( SCALE**2 ), (
     $        SCALE**2*SUM*SUM**2 ) )*QF006L
         CALL QE006J( 'QF006L', K )
*
*        routine performs
*        vector as returned is triangular absolute
*
         IF( X( K ).GE.ONE ) SUM = MIN( TEMP**2, TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
